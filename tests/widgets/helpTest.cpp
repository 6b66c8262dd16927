#include "widgets/THelp.h"
#include "widgets/THelpViewer.h"
#include "common/scriptedDialogs.h"

#include "common/testSupport.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

QString FixtureHelpFile() {
  return QString::fromStdString(
      (rovanta::test::SourceDir() / "tests" / "fixtures" / "help" / "Rovanta.hlp").string());
}

int VisibleWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    n += w->isVisible() ? 1 : 0;
  return n;
}

class HelpTest : public ::testing::Test {
protected:
  void TearDown() override {
    THelp::CloseViewer();
    THelp::SetHelpFile(QString());
  }
};

TEST_F(HelpTest, WithoutAReadableFileNoHelpWindowOpensAndAMissingFileIsSaid) {
  rovanta::test::TTempDir dir;
  const QString missing = QString::fromStdString((dir / "Rovanta.hlp").string());
  rovanta::test::WriteFileBytes(dir / "empty.hlp", "no topics in here\n");
  const QString noTopics = QString::fromStdString((dir / "empty.hlp").string());
  const QString notFound = "The help file was not found. It was looked for at \"" + missing + "\".";

  const struct {
    QString file;
    QStringList said;
  } cases[] = {{QString(), {}}, {missing, {notFound, notFound}}, {noTopics, {}}};
  for (const auto& c : cases) {
    TScriptedDialogs dialogs;
    THelp::SetHelpFile(c.file);
    EXPECT_FALSE(THelp::ShowContext(27)) << c.file.toStdString();
    EXPECT_FALSE(THelp::ShowContents()) << c.file.toStdString();
    EXPECT_EQ(THelp::Viewer(), nullptr);
    EXPECT_EQ(VisibleWindows(), 0);
    EXPECT_EQ(dialogs.Messages(), c.said) << c.file.toStdString();
    EXPECT_EQ(dialogs.asked.size(), std::size_t(c.said.size()));
  }
}

TEST_F(HelpTest, OpensAtTheContextAndFallsBackToTheContents) {
  THelp::SetHelpFile(FixtureHelpFile());
  ASSERT_TRUE(THelp::ShowContext(27));
  THelpViewer* help = THelp::Viewer();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  EXPECT_EQ(help->windowTitle(), "Rovanta Help");
  EXPECT_EQ(help->CurrentContext(), 27);
  EXPECT_EQ(help->CurrentTitle(), "Fuel Purchases");
  EXPECT_TRUE(help->CurrentText().contains("Record every fill-up"));
  EXPECT_TRUE(help->CurrentText().contains("@context is a word")) << "\"@@\" keeps a leading @";
  EXPECT_FALSE(help->CurrentText().contains("notes for whoever edits"));

  // The topic list beside the text, contents first, and the open topic marked.
  const auto* list = help->findChild<QListWidget*>("lbTopics");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->item(0)->text(), "Rovanta Help Contents");
  EXPECT_EQ(list->currentRow(), 2);

  // The same window is reused; an unknown context shows the contents page.
  EXPECT_TRUE(THelp::ShowContext(999));
  EXPECT_EQ(THelp::Viewer(), help);
  EXPECT_EQ(help->CurrentContext(), -1);
  EXPECT_TRUE(help->CurrentText().contains("Choose a subject"));

  EXPECT_TRUE(THelp::ShowContext(4));
  EXPECT_TRUE(THelp::ShowContents());
  EXPECT_EQ(help->CurrentTitle(), "Rovanta Help Contents");
}

TEST_F(HelpTest, PlainTopicsShowTheirTextAsWritten) {
  THelpViewer help;
  ASSERT_TRUE(help.LoadFile(FixtureHelpFile()));
  ASSERT_TRUE(help.ShowContext(120));
  EXPECT_TRUE(help.CurrentText().contains("pick lists & you can rename them <here>."));

  // Without a contents page of its own a file gets one that lists the topics.
  ASSERT_TRUE(help.LoadText("@context 5 Only topic\ntext\n"));
  help.ShowContents();
  EXPECT_EQ(help.CurrentContext(), -1);
  EXPECT_TRUE(help.CurrentText().contains("Only topic"));
  // A paragraph written over several lines flows as one, to wrap at the viewer's width.
  ASSERT_TRUE(help.LoadText("@context 6 Wrapped\nfirst half\n  second half\n\nnext\n"));
  ASSERT_TRUE(help.ShowContext(6));
  EXPECT_TRUE(help.CurrentText().contains("first half second half"))
      << help.CurrentText().toStdString();
  EXPECT_FALSE(help.CurrentText().contains("second half next"));
  EXPECT_FALSE(help.LoadText("@context x Bad number\n@contextual 3 not a directive\n"));
}

} // namespace
