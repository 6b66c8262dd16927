// The save dialog of the dialog service: a name typed without an extension gets the one of the
// file type chosen, through the program's own file dialog and through the scripted one alike.
#include "common/scriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kPictures = QStringLiteral("PNG Pictures (*.png);;SVG Drawings (*.svg)");
const QString kCsv = QStringLiteral("CSV files (*.csv);;All files (*)");
const QString kPages =
    QStringLiteral("Web Pages (*.html);;Web Page (HTML) (*.html *.htm);;PDF Document (*.pdf)");

TEST(SaveFileName, ANameWithoutTheExtensionOfAnyTypeGetsTheOneChosen) {
  const struct {
    const char* name;
    QString filter;
    const char* chosen;
    const char* expected;
  } cases[] = {
      {"/tmp/chart", kPictures, "SVG Drawings (*.svg)", "/tmp/chart.svg"},
      {"/tmp/chart", kPictures, "PNG Pictures (*.png)", "/tmp/chart.png"},
      {"/tmp/chart", kPictures, "", "/tmp/chart.png"}, // the type the dialog starts on
      // An extension of one of the types is the person's choice, whatever type is chosen.
      {"/tmp/chart.png", kPictures, "SVG Drawings (*.svg)", "/tmp/chart.png"},
      {"/tmp/chart.SVG", kPictures, "PNG Pictures (*.png)", "/tmp/chart.SVG"},
      // Another extension is part of the name.
      {"/tmp/chart.2024", kPictures, "SVG Drawings (*.svg)", "/tmp/chart.2024.svg"},
      {"/tmp/my.svg/chart", kPictures, "PNG Pictures (*.png)", "/tmp/my.svg/chart.png"},
      {"/tmp/chart.", kPictures, "SVG Drawings (*.svg)", "/tmp/chart.svg"},
      // A type of no extension of its own stands for the first.
      {"/tmp/records", kCsv, "All files (*)", "/tmp/records.csv"},
      {"/tmp/records", kCsv, "CSV files (*.csv)", "/tmp/records.csv"},
      {"/tmp/records.csv", kCsv, "All files (*)", "/tmp/records.csv"},
      // A type of several patterns: the first is added, any of them is kept.
      {"/tmp/report", kPages, "Web Page (HTML) (*.html *.htm)", "/tmp/report.html"},
      {"/tmp/report.htm", kPages, "PDF Document (*.pdf)", "/tmp/report.htm"},
      {"/tmp/report", kPages, "PDF Document (*.pdf)", "/tmp/report.pdf"},
      // Cancelled stays cancelled; a filter of no extensions adds none.
      {"", kPictures, "SVG Drawings (*.svg)", ""},
      {"/tmp/any", "All files (*)", "All files (*)", "/tmp/any"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.chosen);
    EXPECT_EQ(WithFileTypeExtension(c.name, c.filter, c.chosen), c.expected);
  }

  TScriptedDialogs dialogs;
  dialogs.QueueFileName("/tmp/chart", "SVG Drawings (*.svg)");
  dialogs.QueueFileName("/tmp/chart");
  EXPECT_EQ(Dialogs().SaveFileName("Save Chart", QString(), kPictures), "/tmp/chart.svg");
  EXPECT_EQ(Dialogs().SaveFileName("Save Chart", QString(), kPictures), "/tmp/chart.png");
  EXPECT_EQ(dialogs.Texts("save").size(), 2);
}

// The program's own dialog tells which type was chosen: the name typed alone comes back with its
// extension.
TEST(SaveFileName, TheFileDialogPassesTheTypeChosen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  bool answered = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (QWidget* other = QApplication::activeModalWidget())
        other->close();
      return;
    }
    dialog->selectNameFilter("SVG Drawings (*.svg)");
    dialog->selectFile("chart");
    answered = true;
    QMetaObject::invokeMethod(dialog, "accept");
  });
  TQtDialogs qt;
  const QString name = qt.SaveFileName("Save Chart", dir.path(), kPictures);
  EXPECT_TRUE(answered);
  EXPECT_EQ(name, dir.filePath("chart.svg"));
}

// A scripted service installed over another one hands the questions back to it when it goes, and
// once the last is gone the program's own dialogs answer again.
TEST(ScriptedDialogs, PutBackTheServiceBeforeThem) {
  {
    TScriptedDialogs outer;
    {
      TScriptedDialogs inner;
      Dialogs().Message("inner");
      EXPECT_EQ(&Dialogs(), &inner);
    }
    Dialogs().Message("outer");
    EXPECT_EQ(outer.Messages(), QStringList{"outer"});
  }
  EXPECT_NE(dynamic_cast<TQtDialogs*>(&Dialogs()), nullptr);
}

} // namespace
