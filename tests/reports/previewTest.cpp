// The report preview window driven by keys and commands as a person uses it: paging and its
// enabled commands, zoom and the edit fields' key rules, the keys that close it, bad report files,
// and the web pages, PDF and printed pages it writes.
#include "printing/TRenderHTML.h"
#include "printing/TRenderPreview.h"
#include "printing/rptDocument.h"
#include "reports/auPreview.h"

#include "common/scriptedDialogs.h"
#include "common/testSupport.h"
#include "core/auTypes.h"
#include "printing/rptError.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <unistd.h>

using rovanta::test::ReadFileBytes;
using rovanta::test::TTempDir;
using rovanta::test::WriteFileBytes;

namespace {

QString Q(const std::filesystem::path& p) {
  return QString::fromStdString(p.string());
}

// A report of the given number of Letter pages, each with a shaded and boxed heading cell, an
// underlined heading and a line naming its page.
TReportDocument SampleReport(int pages) {
  // All positions are in report units, so the sizes below are written as parts of an inch: the
  // page is 8 1/2 by 11 inches. The divisions are whole-number ones.
  constexpr int inch = kReportUnitsPerInch;
  TReportDocument doc;
  doc.SetTitle("Rovanta Report");
  // Looked up once per document, since the font belongs to the document and its index is shared by
  // the text items of each page.
  const uint16_t arial = doc.FontIndex("Arial");
  for (int p = 1; p <= pages; ++p) {
    TReportPage page;
    page.width = 8 * inch + inch / 2;
    page.height = 11 * inch;
    const auto text = [&](int x, int y, const QString& s, uint8_t flags = 0) {
      page.items.push_back({.kind = TReportItemKind::Text,
                            .x = x,
                            .y = y,
                            .font = arial,
                            .size = 1000,
                            .flags = flags,
                            .text = s});
    };
    const auto line = [&](int x, int y, int x2, int y2) {
      page.items.push_back({.kind = TReportItemKind::Line,
                            .x = x,
                            .y = y,
                            .x2 = x2,
                            .y2 = y2,
                            .size = 72,
                            .text = {}});
    };
    // The order of the items matters to other tests: the shading is item 0, the four border lines
    // are items 1 to 4, and the heading, body and page number texts are items 5, 6 and 7.
    page.items.push_back({.kind = TReportItemKind::Shade,
                          .x = inch / 2,
                          .y = inch,
                          .x2 = 3 * inch,
                          .y2 = inch + inch / 4,
                          .shade = 3,
                          .text = {}});
    // Four separate lines make the box, so a report of 3 pages holds 12 lines, a number the web
    // page test counts.
    line(inch / 2, inch, 3 * inch, inch);
    line(inch / 2, inch + inch / 4, 3 * inch, inch + inch / 4);
    line(inch / 2, inch, inch / 2, inch + inch / 4);
    line(3 * inch, inch, 3 * inch, inch + inch / 4);
    // The heading holds &, < and > on purpose, so that the web page test can see them escaped.
    text(inch, inch + inch / 6, "Odometer & <Gallons>", kReportTextUnderline);
    // The page number in the body text lets a test tell which pages reached the output.
    text(inch, 2 * inch, QString("Body of page %1").arg(p));
    text(4 * inch, 10 * inch + inch / 2, QString("Page %1").arg(p));
    doc.Pages().push_back(page);
  }
  return doc;
}

// The file goes into the test's own folder. A second call with the same name writes to the same
// path, so a test that needs two reports at once passes another name.
QString WriteReport(const TTempDir& dir, int pages, const std::string& name = "fuel.rpt") {
  const QString path = Q(dir / name);
  SampleReport(pages).Save(path);
  return path;
}

// The number of pages pdfinfo reads in a PDF file.
int PdfPages(const QString& path) {
  // Counts pages by running the external pdfinfo tool and reading its "Pages:" line. A tool that
  // cannot start, runs past 30 seconds or exits with an error gives -1, as does output without
  // that line, so a comparison with a real page count fails instead of passing by chance.
  QProcess pdfinfo;
  pdfinfo.start("pdfinfo", {path});
  if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
    return -1;
  const auto match = QRegularExpression("Pages:\\s+(\\d+)").match(pdfinfo.readAllStandardOutput());
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Holds one preview window with scripted answers for its dialogs. Members are destroyed in reverse
// order, so the window goes first, while the dialogs script and the folder with its report still
// exist. The window is made by Open, not by the constructor; the helpers below use it without a
// check, so a test calls Open before them.
class PreviewTest : public ::testing::Test {
protected:
  void Open(int pages) {
    fm = std::make_unique<TfmPreview>();
    // A fixed size keeps the view smaller than a Letter page at the larger zooms, which the
    // scrolling and fitting tests depend on.
    fm->resize(1000, 700);
    fm->LoadReport(WriteReport(dir, pages));
    fm->show();
    QApplication::setActiveWindow(fm.get());
    // Keys and focus changes need an active window. A failed assertion here leaves only Open; the
    // test body that called it goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
  }
  int Page() const { return fm->Renderer().CurrentPage(); }
  double Zoom() const { return fm->Renderer().ZoomFactor(); }
  // A character typed while the page field has the focus.
  void Type(const QString& keys, QWidget* target = nullptr) {
    // The target falls back to the page field at call time, because the field exists only once the
    // window has been made.
    QTest::keyClicks(target ? target : fm->PageEdit, keys);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, QWidget* target = nullptr) {
    QTest::keyClick(target ? target : fm->PageEdit, key, mods);
  }
  // Gathers the four states into one map, so a single comparison checks them together and a
  // failure prints them by name.
  std::map<QString, bool> PageCommands() const {
    return {{"First", fm->actnPage_First->isEnabled()},
            {"Previous", fm->actnPage_Previous->isEnabled()},
            {"Next", fm->actnPage_Next->isEnabled()},
            {"Last", fm->actnPage_Last->isEnabled()}};
  }

  TTempDir dir;
  TScriptedDialogs dialogs;
  std::unique_ptr<TfmPreview> fm;
};

TEST_F(PreviewTest, LoadingShowsTheFirstPageWithItsPositionEverywhere) {
  Open(3);
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(fm->StatusText(), "Page 1 of 3");
  EXPECT_EQ(fm->PageEdit->text(), "1");
  EXPECT_EQ(fm->PageLabel->text(), "of 3");
  // The label is as wide as its text plus 8 pixels and its left margin, so the expected width is
  // worked out from the label's own font instead of a fixed number.
  EXPECT_EQ(fm->PageLabel->width(), fm->PageLabel->fontMetrics().horizontalAdvance("of 3") + 8 +
                                        fm->PageLabel->contentsMargins().left());
  EXPECT_EQ(fm->ZoomEdit->text(), "100.0");
  EXPECT_TRUE(fm->windowTitle().endsWith(" Report Preview"));
  EXPECT_EQ(PageCommands(),
            (std::map<QString, bool>{
                {"First", false}, {"Previous", false}, {"Next", true}, {"Last", true}}));
  // Calls the handler directly, without going through the action. Page 2 of 3 has neighbours on
  // both sides, so it is the case where all four commands are enabled.
  fm->actnPage_NextExecute();
  EXPECT_EQ(fm->StatusText(), "Page 2 of 3");
  EXPECT_EQ(PageCommands(),
            (std::map<QString, bool>{
                {"First", true}, {"Previous", true}, {"Next", true}, {"Last", true}}));
  // These commands do not depend on the page position, so they must stay enabled here too.
  for (QAction* always : {fm->actnFile_Save, fm->actnFile_Print, fm->actnZoom_In, fm->actnZoom_Out,
                          fm->actnZoom_Page, fm->actnZoom_PageWidth})
    EXPECT_TRUE(always->isEnabled()) << always->objectName().toStdString();
}

TEST_F(PreviewTest, OnePageReportHasNoPageCommandsAndNAndPDoNothing) {
  Open(1);
  EXPECT_EQ(PageCommands(),
            (std::map<QString, bool>{
                {"First", false}, {"Previous", false}, {"Next", false}, {"Last", false}}));
  // On longer reports these keys wrap round at the ends; with one page there is nowhere else to
  // go.
  Type("nNpP");
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(fm->StatusText(), "Page 1 of 1");
}

TEST_F(PreviewTest, PagingCommandsShortcutsAndWrappingKeys) {
  Open(5);
  // Sent to the edit field, where End could also be a cursor key; the page must change all the
  // same.
  Key(Qt::Key_End, Qt::ControlModifier); // Last, even from the page field
  EXPECT_EQ(Page(), 5);
  EXPECT_EQ(PageCommands(),
            (std::map<QString, bool>{
                {"First", true}, {"Previous", true}, {"Next", false}, {"Last", false}}));
  // The letter keys wrap where the commands stop: Next is disabled on page 5, yet n goes on to
  // page 1, and P then goes from page 1 back to 5.
  Type("n");
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(fm->StatusText(), "Page 1 of 5");
  Type("P");
  EXPECT_EQ(Page(), 5);
  Key(Qt::Key_PageUp, Qt::ControlModifier); // Previous
  EXPECT_EQ(Page(), 4);
  Key(Qt::Key_Home, Qt::ControlModifier); // First
  EXPECT_EQ(Page(), 1);
  Key(Qt::Key_PageDown, Qt::ControlModifier); // Next
  EXPECT_EQ(Page(), 2);
  Type("e");
  EXPECT_EQ(Page(), 5);
  Type("B");
  EXPECT_EQ(Page(), 1);
}

TEST_F(PreviewTest, GoToPageAndThePageField) {
  // Each pair is an answer and the page expected after it. The pairs build on one another: 4 moves
  // there, the next four answers are no page from 1 to 5 and leave page 4, then 2 moves again.
  Open(5);
  // Go to Page: only a page of the report other than the current one moves.
  const std::vector<std::pair<QString, int>> answers = {{"4", 4}, {"abc", 4}, {"0", 4},
                                                        {"6", 4}, {"-1", 4},  {"2", 2}};
  for (const auto& [answer, expected] : answers) {
    // The answer has to be queued before the key, because the dialog opens and takes it while the
    // key is being handled.
    dialogs.QueueInput(answer);
    Key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Page(), expected) << answer.toStdString();
  }
  ASSERT_FALSE(dialogs.asked.empty());
  EXPECT_EQ(dialogs.asked.back().caption, "Go to Page");
  EXPECT_EQ(dialogs.asked.back().text, "Enter page to move to:");

  // The page field: "." is refused, Enter moves and selects the text, a page outside is ignored.
  fm->PageEdit->setFocus();
  // With the old number selected, the typed 3 replaces it instead of being added to it.
  fm->PageEdit->selectAll();
  Type("3.");
  EXPECT_EQ(fm->PageEdit->text(), "3");
  Key(Qt::Key_Return);
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(fm->PageEdit->selectedText(), "3");
  // Enter left the 3 selected, so the field now reads 9, which is beyond the 5 pages.
  Type("9");
  Key(Qt::Key_Return);
  EXPECT_EQ(Page(), 3);
  EXPECT_EQ(fm->StatusText(), "Page 3 of 5");
  // A swallowed key selects both fields, so the next digits replace the page number.
  fm->PageEdit->setText("5");
  // The cursor stands after the 5 with nothing selected. If q did not select the text, typing 4
  // would give 54 instead of 4.
  fm->PageEdit->setCursorPosition(1);
  Type("q4");
  EXPECT_EQ(fm->PageEdit->text(), "4");
  // Leaving the field applies it as well.
  fm->ZoomEdit->setFocus();
  EXPECT_EQ(Page(), 4);
}

TEST_F(PreviewTest, ZoomStepsAndLimits) {
  Open(2);
  std::vector<QString> seen;
  // Nine steps of 10 lead from 100 to 10; the tenth shows that the lower limit holds.
  for (int i = 0; i < 10; ++i) {
    fm->actnZoom_OutExecute();
    seen.push_back(fm->ZoomEdit->text());
  }
  EXPECT_EQ(seen, (std::vector<QString>{"90.0", "80.0", "70.0", "60.0", "50.0", "40.0", "30.0",
                                        "20.0", "10.0", "10.0"}));
  struct TCase {
    double from;
    const char* keys;
    double expected;
  };
  // A step that would pass a limit stops on it: 15 less 10 would be 5 and becomes 10, and 195 plus
  // 10 would be 205 and becomes 200. The last case goes 100, 110, 120, 110.
  const TCase cases[] = {{15, "-", 10}, {195, "+", 200}, {200, "+", 200}, {100, "++-", 110}};
  for (const TCase& c : cases) {
    // Sets the start value directly, so a case does not depend on where the one before it ended.
    fm->Renderer().SetZoomFactor(c.from);
    Type(c.keys);
    EXPECT_DOUBLE_EQ(Zoom(), c.expected) << c.from << " " << c.keys;
  }
  // Typed zooms are held within 10 and 200.
  const std::vector<std::pair<QString, QString>> typed = {
      {"250", "200.0"}, {"5", "10.0"}, {"75", "75.0"}, {"abc", "75.0"}};
  // The order matters for the last entry: abc is no number, so the zoom stays at the 75 set just
  // before it, and the field keeps the text as typed.
  for (const auto& [text, shown] : typed) {
    // Setting the text from code goes past the key rules of the field, which is how letters get
    // into it here.
    fm->ZoomEdit->setText(text);
    Key(Qt::Key_Return, Qt::NoModifier, fm->ZoomEdit);
    EXPECT_EQ(fm->ZoomEdit->text(), text == "abc" ? "abc" : shown) << text.toStdString();
    EXPECT_EQ(QString::number(Zoom(), 'f', 1), shown) << text.toStdString();
  }
  // The page is drawn at the zoom: its sheet grows with it.
  const int width75 = fm->ScrollBox1->widget()->width();
  fm->Renderer().SetZoomFactor(150);
  EXPECT_EQ(fm->ScrollBox1->widget()->width() - width75,
            qRound(8.5 * fm->ScrollBox1->widget()->logicalDpiX() * 0.75));
}

TEST_F(PreviewTest, ZoomFieldTakesOneDecimal) {
  Open(1);
  fm->ZoomEdit->setFocus();
  fm->ZoomEdit->selectAll();
  Type("12.5", fm->ZoomEdit);
  EXPECT_EQ(fm->ZoomEdit->text(), "12.5");
  // Enter has not been pressed and nothing is selected, so the 7 would become a second decimal.
  Type("7", fm->ZoomEdit); // a second decimal is refused
  EXPECT_EQ(fm->ZoomEdit->text(), "12.5");
  Key(Qt::Key_Return, Qt::NoModifier, fm->ZoomEdit);
  EXPECT_DOUBLE_EQ(Zoom(), 12.5);
  EXPECT_EQ(fm->ZoomEdit->text(), "12.5");
  EXPECT_EQ(fm->ZoomEdit->selectedText(), "12.5");
  // Selected text is replaced, so digits are taken again.
  Type("33", fm->ZoomEdit);
  EXPECT_EQ(fm->ZoomEdit->text(), "33");
}

TEST_F(PreviewTest, FitToPageAndToPageWidth) {
  Open(1);
  QScrollArea* box = fm->ScrollBox1;
  Key(Qt::Key_F, Qt::ControlModifier);
  // Lets pending layout and scroll bar changes take place before the sizes are compared.
  QApplication::processEvents();
  EXPECT_LT(Zoom(), 100);
  EXPECT_LE(box->widget()->width(), box->viewport()->width());
  EXPECT_LE(box->widget()->height(), box->viewport()->height());
  // The height is the side that limits the fit, since the page is taller than it is wide and the
  // view is wider than it is tall. Up to 4 pixels may be left over.
  EXPECT_GE(box->widget()->height(), box->viewport()->height() - 4); // and not much smaller
  EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);

  Type("w");
  QApplication::processEvents();
  EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
  // A page filling the width of this view is higher than the view, so it has to scroll downwards.
  EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
  EXPECT_GE(box->widget()->width(), box->viewport()->width() - 4);
}

TEST_F(PreviewTest, ArrowKeysScrollOnIntoTheNextAndPreviousPage) {
  Open(3);
  // The enlarged page overflows the view in both directions; without that the scroll bars would
  // have no range and the checks would mean nothing.
  fm->Renderer().SetZoomFactor(150);
  QScrollBar* bar = fm->ScrollBox1->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  // Home and End without Ctrl move within the page; with Ctrl they change to the first or last
  // page.
  Key(Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  Key(Qt::Key_Down);
  EXPECT_EQ(bar->value(), bar->singleStep());
  Key(Qt::Key_End);
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_EQ(Page(), 1);
  Key(Qt::Key_Down); // at the bottom: the next page, from its top
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(bar->value(), 0);
  Key(Qt::Key_Up); // at the top: the previous page, at its bottom
  EXPECT_EQ(Page(), 1);
  EXPECT_EQ(bar->value(), bar->maximum());
  Key(Qt::Key_Home);
  Key(Qt::Key_Up); // page 1 stays
  EXPECT_EQ(Page(), 1);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(bar->value(), bar->pageStep());
  Type("n"); // another page starts at its top
  EXPECT_EQ(Page(), 2);
  EXPECT_EQ(bar->value(), 0);
  // Left and Right without Ctrl stay in the edit field; with Ctrl they scroll.
  QScrollBar* across = fm->ScrollBox1->horizontalScrollBar();
  ASSERT_GT(across->maximum(), 0);
  // Moves to the left end first, so that the step to the right below is measured from 0.
  Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(across->value(), 0);
  Key(Qt::Key_Right);
  EXPECT_EQ(across->value(), 0);
  Key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  // A scroll bar does not go past its maximum, so a page step wider than the remaining range ends
  // there.
  EXPECT_EQ(across->value(), std::min(across->pageStep(), across->maximum()));
}

TEST_F(PreviewTest, LowerCaseXAndEscapeCloseUpperCaseXIsSwallowed) {
  Open(2);
  fm->PageEdit->setText("2");
  // Nothing is selected beforehand, so the selection checked below can only come from the
  // swallowed X.
  fm->PageEdit->setCursorPosition(1);
  Type("X");
  EXPECT_TRUE(fm->isVisible());
  EXPECT_EQ(fm->PageEdit->text(), "2");
  EXPECT_EQ(fm->PageEdit->selectedText(), "2");
  Type("x");
  EXPECT_FALSE(fm->isVisible());
  // Closing hides the window but the fixture still owns it, so it can be shown again for the next
  // key.
  fm->show();
  Key(Qt::Key_Escape, Qt::NoModifier, fm->ZoomEdit);
  EXPECT_FALSE(fm->isVisible());
}

// Keys as every viewer has them, also where the platform gives Ctrl combinations and Escape no
// character: Escape closes, Ctrl with + (or =) and - zooms.
TEST_F(PreviewTest, EscapeClosesAndCtrlPlusAndMinusZoomWithOrWithoutACharacter) {
  Open(1);
  struct TCase {
    Qt::Key key;
    QString text;
    double zoom;
  };
  const TCase cases[] = {{Qt::Key_Plus, "", 110},
                         {Qt::Key_Plus, "+", 110},
                         {Qt::Key_Equal, "=", 110},
                         {Qt::Key_Minus, "", 90},
                         {Qt::Key_Minus, "-", 90}};
  // The keys must work whether they arrive at an edit field, the scroll area or the window itself.
  const std::vector<QWidget*> targets{fm->PageEdit, fm->ScrollBox1, fm.get()};
  for (const TCase& c : cases)
    for (QWidget* target : targets) {
      fm->Renderer().SetZoomFactor(100);
      // The character is passed explicitly next to the key code, so the same key can be sent with
      // and without one.
      QTest::sendKeyEvent(QTest::Click, target, c.key, c.text, Qt::ControlModifier);
      EXPECT_DOUBLE_EQ(Zoom(), c.zoom)
          << QKeySequence(c.key).toString().toStdString() << " \"" << c.text.toStdString()
          << "\" on " << target->objectName().toStdString();
    }
  // Escape is sent once without text and once with its control character, 0x1B.
  for (const QString& text : {QString(), QString(QChar(0x1B))})
    for (QWidget* target : targets) {
      // The Escape before this one closed the window, so it is shown again for each target.
      fm->show();
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Escape, text, Qt::NoModifier);
      EXPECT_FALSE(fm->isVisible()) << text.size() << " on " << target->objectName().toStdString();
    }
}

// Fit to page width keeps the place read at the top of the view; from a whole page in view, the
// page's top stays in view.
TEST_F(PreviewTest, FitToPageWidthKeepsThePlaceOnThePage) {
  Open(1);
  QScrollArea* box = fm->ScrollBox1;
  QScrollBar* v = box->verticalScrollBar();
  // The part of the page's height above the view's top edge.
  const auto placeAtTop = [&] {
    // The scroll value counts from the top of the sheet, which has a desk margin above the page;
    // taking that margin off gives the distance from the page's own top. Relating it to the page
    // height makes places at different zooms comparable.
    return (v->value() - TPreviewSheet::DeskMargin) / fm->Renderer().PagePixels(Zoom()).height();
  };
  for (const double zoom : {150.0, 200.0}) {
    fm->Renderer().SetZoomFactor(zoom);
    QApplication::processEvents();
    // Starts some way down the page, where a jump to the top or a kept pixel position would show
    // as a different place.
    v->setValue(v->maximum() / 5);
    const double before = placeAtTop();
    Type("w");
    QApplication::processEvents();
    // Scroll values are whole pixels, so the place can shift slightly with the new zoom; the
    // tolerance is 0.003 of the page height.
    EXPECT_NEAR(placeAtTop(), before, 0.003) << zoom;
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
  }
  Key(Qt::Key_F, Qt::ControlModifier);
  QApplication::processEvents();
  // With the whole page in view there is nothing to scroll, so the next fit starts from no reading
  // position further down.
  ASSERT_EQ(v->maximum(), 0);
  Type("w");
  QApplication::processEvents();
  ASSERT_GT(v->maximum(), 0);
  EXPECT_EQ(v->value(), 0) << "the top of the page stays in view";
}

TEST(ShowReportPreviewTest, ShowsModallyAndReturnsWhenXIsPressed) {
  TTempDir dir;
  TScriptedDialogs dialogs;
  QString shownStatus;
  // Queued before the modal call below, which does not return until the window closes. The timer
  // fires inside the event loop of that window, reads its status and presses x to end it.
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<TfmPreview*>(QApplication::activeModalWidget());
    if (!preview)
      return;
    shownStatus = preview->StatusText();
    QTest::keyClick(preview->PageEdit, Qt::Key_X);
  });
  ShowReportPreview(WriteReport(dir, 4));
  EXPECT_EQ(shownStatus, "Page 1 of 4");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // A window released through deleteLater is destroyed only when its deferred delete event is
  // delivered, and no event loop is running here to do that. Sending it now lets the next check
  // see whether a preview is left behind.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QWidgetList windows = QApplication::topLevelWidgets();
  EXPECT_TRUE(std::none_of(windows.begin(), windows.end(),
                           [](QWidget* w) { return qobject_cast<TfmPreview*>(w) != nullptr; }));
}

// Files that are not whole report files: each is refused with a message, nothing half shown.
std::vector<std::pair<std::string, std::string>> BadFiles(const std::string& good) {
  std::string flipped = good;
  // Flips one bit in the middle byte, so the length stays right and only the content is wrong. The
  // good bytes must not be empty.
  flipped[flipped.size() / 2] ^= 0x20;
  return {{"empty", ""},
          {"truncated", good.substr(0, good.size() / 2)},
          {"damaged", flipped},
          {"foreign", "<html><body>not a report</body></html>"}};
}

TEST_F(PreviewTest, BadReportFilesGiveAClearErrorAndNoCrash) {
  const std::string good = ReadFileBytes(WriteReport(dir, 3).toStdString());
  for (const auto& [what, bytes] : BadFiles(good)) {
    const auto path = dir / (what + ".ndr");
    WriteFileBytes(path, bytes);
    // Through the routine the report windows call: the error reaches the caller.
    try {
      // The load has to fail before the window is shown modally, since nothing here would close
      // it.
      ShowReportPreview(Q(path));
      ADD_FAILURE() << what << ": no error";
    } catch (const ERptError& error) {
      // The message must name the file, so that the user can tell which one was refused.
      EXPECT_NE(std::string(error.what()).find(path.filename().string()), std::string::npos)
          << what << ": " << error.what();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << what;
  }
  // Through Open: the error box, and the report shown before stays.
  Open(3);
  // Page 2 is chosen so that a report loaded anew, which would start on page 1, differs from one
  // left alone.
  fm->actnPage_NextExecute();
  for (const auto& [what, bytes] : BadFiles(good)) {
    // Uses the bad files written by the first loop, which are still in the folder.
    dialogs.QueueFileName(Q(dir / (what + ".ndr")));
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Errors().size(), 1u) << what;
    EXPECT_EQ(fm->StatusText(), "Page 2 of 3") << what;
    // Cleared so that each round counts only its own error box.
    dialogs.asked.clear();
  }
  // Each dialog that opened had an answer waiting; an unexpected extra one would be counted here.
  EXPECT_EQ(dialogs.unanswered, 0);
  // A good file opens on its first page.
  dialogs.QueueFileName(WriteReport(dir, 2, "other.ndr"));
  fm->actnFile_OpenExecute();
  EXPECT_EQ(fm->StatusText(), "Page 1 of 2");
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST_F(PreviewTest, SaveAsWritesEveryPageAsWebPagesOrPdf) {
  Open(3);
  // No extension: a web page.
  dialogs.QueueFileName(Q(dir / "report"));
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(std::filesystem::exists(dir / "report.html"));
  EXPECT_EQ(dialogs.asked.back().caption, "Save File");
  const QString html = QString::fromStdString(ReadFileBytes(dir / "report.html"));
  // One page element for each report page, not one long page.
  EXPECT_EQ(html.count("class=\"page\""), 3);
  for (int p = 1; p <= 3; ++p)
    EXPECT_TRUE(html.contains(QString("Body of page %1").arg(p))) << p;
  // The text is escaped, underlined where the report underlines it, and the shading is there.
  EXPECT_TRUE(html.contains("<span class=\"u\""));
  EXPECT_TRUE(html.contains("Odometer &amp; &lt;Gallons&gt;"));
  EXPECT_TRUE(html.contains("fill=\"rgb(247,247,247)\""));
  // Four border lines on each of the 3 pages.
  EXPECT_EQ(html.count("<line "), 12);

  dialogs.QueueFileName(Q(dir / "report.pdf"));
  fm->actnFile_SaveExecute();
  EXPECT_EQ(PdfPages(Q(dir / "report.pdf")), 3);
  // No extension, the PDF type chosen: a PDF.
  dialogs.QueueFileName(Q(dir / "paged"), "PDF Document (*.pdf)");
  fm->actnFile_SaveExecute();
  // The chosen file type decides the extension, so no web page may appear under the same name.
  EXPECT_FALSE(std::filesystem::exists(dir / "paged.html"));
  EXPECT_EQ(PdfPages(Q(dir / "paged.pdf")), 3);
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST_F(PreviewTest, SaveAsWhereNothingCanBeWrittenShowsAnErrorAndLeavesNoFile) {
  Open(2);
  WriteFileBytes(dir / "plain.txt", "not a folder");
  std::filesystem::create_directory(dir / "existing.html");
  // Three ways for a write to fail: the folder does not exist, the folder part is a plain file,
  // and the name already belongs to a folder.
  std::vector<std::filesystem::path> targets = {
      dir / "missing" / "report.html", dir / "plain.txt" / "report.pdf", dir / "existing.html"};
  // Permissions do not stop root from writing, so the locked folder is tried only under another
  // user.
  if (::geteuid() != 0) {
    std::filesystem::create_directory(dir / "locked");
    // Read and search rights stay, because the listing below walks into this folder; only writing
    // is taken away.
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
    targets.push_back(dir / "locked" / "report.html");
    targets.push_back(dir / "locked" / "report.pdf");
  }
  // Lists the whole folder tree at the time of the call, so it serves for the state after the
  // saves as well. Sorting is needed because directory iteration has no fixed order.
  const auto before = [&] {
    std::vector<std::filesystem::path> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
      all.push_back(entry.path());
    std::sort(all.begin(), all.end());
    return all;
  };
  const auto filesBefore = before();
  for (const auto& target : targets) {
    dialogs.asked.clear();
    dialogs.QueueFileName(Q(target));
    fm->actnFile_Save->trigger();
    EXPECT_EQ(dialogs.Errors().size(), 1u) << target;
    // A wait cursor set for the save must be taken back on the failing path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << target;
  }
  // Comparing full listings also catches partial or temporary files left under other names.
  EXPECT_EQ(before(), filesBefore);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "existing.html"));
  // Gives the write permission back, without which nothing inside the folder could be deleted.
  if (std::filesystem::exists(dir / "locked"))
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);
}

TEST_F(PreviewTest, PrintSendsThePagesWithTheCopiesAsked) {
  Open(3);
  const QString pdf = Q(dir / "printed.pdf");
  // With an output file name ending in .pdf, QPrinter writes a PDF instead of using a device, so
  // the printed pages can be counted.
  fm->Printer().setOutputFileName(pdf);
  fm->Printer().setCopyCount(2);
  dialogs.QueuePrint(false); // cancelled: nothing printed
  Key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_FALSE(QFile::exists(pdf));
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Output Options");
  dialogs.QueuePrint(true);
  fm->actnFile_PrintExecute();
  // A printer that makes copies itself is sent the 3 pages once; otherwise the pages have to be
  // repeated, giving 3 times 2, or 6.
  const int expected = fm->Printer().supportsMultipleCopies() ? 3 : 6;
  EXPECT_EQ(PdfPages(pdf), expected);
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

TEST(RenderHtmlTest, ReportTextCannotBreakOutOfThePage) {
  TReportDocument doc = SampleReport(1);
  doc.SetTitle("</title><script>alert(1)</script>");
  // Item 5 is the heading text, after the shading and the four lines.
  doc.Pages()[0].items[5].text = "<script>alert(2)</script>";
  // The font name has a quote of each kind and angle brackets, characters that could end the style
  // attribute or open a tag.
  const uint16_t odd = doc.FontIndex("Evil'\"><script>");
  doc.Pages()[0].items[5].font = odd;
  const QString html = QString::fromUtf8(TRenderHTML::Html(doc));
  // Covers the title, the text and the font name together, as each of them carries the tag.
  EXPECT_FALSE(html.contains("<script>"));
  // The quotes and angle brackets are dropped from the name and the letters kept, which turns it
  // into Evilscript.
  EXPECT_TRUE(html.contains("font-family:'Evilscript'"));
}

} // namespace
