/*
 * Checks the program's help from two sides: through the static THelp calls, which hand out one
 * shared viewer window, and through a THelpViewer loaded directly with a file or a text. The THelp
 * tests set a help file, and in one case a language, ask for a context number or the contents, and
 * then read title, context and text back from the viewer. A last test compares the topic numbers
 * of the help files in the app folder.
 */
#include "widgets/THelp.h"
#include "widgets/THelpViewer.h"
#include "common/scriptedDialogs.h"

#include "common/testSupport.h"

#include <QApplication>
#include <QListWidget>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

QString FixtureHelpFile() {
  return QString::fromStdString(
      (rovanta::test::SourceDir() / "tests" / "fixtures" / "help" / "Rovanta.hlp").string());
}

// Qt lists hidden top-level widgets too, so only the visible ones are counted.
int VisibleWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    n += w->isVisible() ? 1 : 0;
  return n;
}

class HelpTest : public ::testing::Test {
protected:
  // Viewer, file and language are held by THelp, not by the test object, so without this they
  // would carry over into the next test.
  void TearDown() override {
    THelp::CloseViewer();
    THelp::SetHelpFile(QString());
    THelp::SetLanguage(QString());
  }
};

TEST_F(HelpTest, WithoutAReadableFileNoHelpWindowOpensAndAMissingFileIsSaid) {
  rovanta::test::TTempDir dir;
  const QString missing = QString::fromStdString((dir / "Rovanta.hlp").string());
  rovanta::test::WriteFileBytes(dir / "empty.hlp", "no topics in here\n");
  const QString noTopics = QString::fromStdString((dir / "empty.hlp").string());
  const QString notFound = "The help file was not found. It was looked for at \"" + missing + "\".";

  // The missing file is reported twice because ShowContext() and ShowContents() each report it. No
  // file set and a file without topics both fail silently.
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
    // Equal totals show that nothing besides these messages was asked.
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
  // The contents page has no number of its own and reports -1.
  EXPECT_EQ(help->CurrentContext(), -1);
  EXPECT_TRUE(help->CurrentText().contains("Choose a subject"));

  // Moving to topic 4 first takes the viewer off the contents page, so the title below proves that
  // ShowContents() changed it.
  EXPECT_TRUE(THelp::ShowContext(4));
  EXPECT_TRUE(THelp::ShowContents());
  EXPECT_EQ(help->CurrentTitle(), "Rovanta Help Contents");
}

TEST_F(HelpTest, PlainTopicsShowTheirTextAsWritten) {
  THelpViewer help;
  ASSERT_TRUE(help.LoadFile(FixtureHelpFile()));
  // This topic holds "&" and "<here>", which would be altered or lost if the text were taken as
  // markup.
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
  // The blank line ends the paragraph, so "next" does not join it.
  EXPECT_FALSE(help.CurrentText().contains("second half next"));
  // Neither line makes a topic: "x" is no number and "@contextual" is another word. A text without
  // topics is refused.
  EXPECT_FALSE(help.LoadText("@context x Bad number\n@contextual 3 not a directive\n"));
}

// Help opens in the language of the interface where a file of it lies beside the help file, and
// in the help file's own language otherwise; a missing help file is said as before.
TEST_F(HelpTest, OpensTheFileOfTheLanguageInUseWhereThereIsOne) {
  rovanta::test::TTempDir dir;
  rovanta::test::WriteFileBytes(dir / "Rovanta.hlp", "@context 27 Fuel Purchases\nEnglish\n");
  rovanta::test::WriteFileBytes(dir / "Rovanta_de.hlp",
                                "@context 27 Tankvorg\xc3\xa4nge\nDeutsch\n");
  const QString english = QString::fromStdString((dir / "Rovanta.hlp").string());
  // Only "de" has a file beside the help file; the other languages fall back to Rovanta.hlp.
  const struct {
    const char* language;
    const char* title;
  } cases[] = {{"", "Fuel Purchases"},
               {"en", "Fuel Purchases"},
               {"de", "Tankvorg\u00e4nge"},
               {"fr", "Fuel Purchases"}};
  for (const auto& c : cases) {
    THelp::SetHelpFile(english);
    THelp::SetLanguage(QString::fromLatin1(c.language));
    ASSERT_TRUE(THelp::ShowContext(27)) << c.language;
    EXPECT_EQ(THelp::Viewer()->CurrentTitle(), QString::fromUtf8(c.title)) << c.language;
    EXPECT_EQ(THelp::HelpFile(), english) << "the file set stays the one asked for";
    // The next language then starts without a viewer left from this one.
    THelp::CloseViewer();
  }

  TScriptedDialogs dialogs;
  // The folder is never created, so no German file lies there either, and the message names the
  // file that was set.
  const QString missing = QString::fromStdString((dir / "missing" / "Rovanta.hlp").string());
  THelp::SetHelpFile(missing);
  THelp::SetLanguage(QStringLiteral("de"));
  EXPECT_FALSE(THelp::ShowContents());
  EXPECT_EQ(dialogs.Messages(),
            QStringList{"The help file was not found. It was looked for at \"" + missing + "\"."});
}

// Every topic a window asks for is in each translated help file too, under the same number.
TEST_F(HelpTest, TranslatedHelpFilesHaveTheTopicsOfTheEnglishOne) {
  const auto app = rovanta::test::SourceDir() / "app";
  // Collects the numbers after "@context ", which is 9 characters long: "@context 27 Fuel
  // Purchases" gives 27, as stoi stops at the space. Being a set, it ignores order and repeats.
  const auto topics = [](const std::filesystem::path& file) {
    std::set<int> numbers;
    std::istringstream lines(rovanta::test::ReadFileBytes(file));
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("@context ", 0) == 0)
        numbers.insert(std::stoi(line.substr(9)));
    return numbers;
  };
  const std::set<int> english = topics(app / "Rovanta.hlp");
  // Two empty sets would compare equal and prove nothing.
  ASSERT_FALSE(english.empty());
  // A further translation is compared only once its language code is added here.
  for (const char* language : {"de"}) {
    const auto file = app / ("Rovanta_" + std::string(language) + ".hlp");
    EXPECT_EQ(topics(file), english) << file;
    THelpViewer help;
    EXPECT_TRUE(help.LoadFile(QString::fromStdString(file.string()))) << file;
  }
}

} // namespace
