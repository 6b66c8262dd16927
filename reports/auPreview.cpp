/*
 * Shows a report in a modal window and turns keys, wheel, menus and tool bar into calls on one
 * renderer, which holds the document, the current page and the zoom. Changes come back through the
 * renderer's pageChanged and zoomChanged signals, whose handlers refill the edit fields, the
 * labels and the enabled state of the page commands. Input is seen first by an event filter on the
 * whole application, which decides for each key whether the window acts on it or the focused
 * control gets it. The controls must exist before the handlers run and before the filter is
 * installed, as both use them without a check.
 */
#include "reports/auPreview.h"

#include "core/auTools.h"
#include "printing/TRenderHTML.h"
#include "printing/TRenderPreview.h"
#include "printing/rptDocument.h"
#include "printing/rptFilers.h"
#include "reports/auPreviewIcons.h"
#include "widgets/busyCursor.h"
#include "widgets/dialogService.h"
#include "widgets/guardedConnect.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QWheelEvent>
#include <cmath>

namespace {

// The file types of the open and save dialogs. Whatever type is chosen in the save dialog, the
// pages are written as web pages, unless the name ends in ".pdf".
// Made when a dialog opens, so that they are in the language installed by then.
QString OpenFilter() {
  // A free function has no tr() of the class, so the context is named here; it must stay
  // "TfmPreview" for the translations to be found together with the window's own texts.
  return QCoreApplication::translate("TfmPreview",
                                     "Report Snapshot Files (*.ndr);;All Files (*.*)");
}
QString SaveFilter() {
  return QCoreApplication::translate(
      "TfmPreview", "Web Pages (*.html);;Web Page (HTML) (*.html *.htm);;PDF Document (*.pdf)");
}

// The characters that the window acts on or passes on to the edit fields; others are swallowed.
const QString kAccepted = QStringLiteral("eEbBwWfFnNpP+-01234567890.\r\b");

// The zoom as the locale writes a number ("100,0" in Germany).
QString OneDecimal(double value) {
  // The group separator is left out so that 1000 reads "1000.0" and not "1,000.0". ZoomEditExit
  // compares two results of this function to see whether the zoom was changed, so both sides must
  // be formatted here.
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'f', 1);
}

} // namespace

void ShowReportPreview(const QString& reportFile) {
  // The parent is the active window, which deletes this one if it goes away during the modal loop.
  // The QPointer is then null, and the delete at exit does nothing instead of freeing the window
  // twice.
  QPointer<TfmPreview> fmPreview = new TfmPreview(QApplication::activeWindow());
  TAtExit freePreview([&] { delete fmPreview.data(); });
  fmPreview->LoadReport(reportFile);
  fmPreview->ShowModal();
}

// Builds the window in a fixed order: the scroll area and the status label first, because
// FormCreate puts the renderer into the one and writes the page text into the other. The event
// filter comes last, since it reads ScrollBox1, PageEdit and ZoomEdit for events of the whole
// application.
TfmPreview::TfmPreview(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("fmPreview"));
  setWindowTitle(tr("Report Preview"));
  QFont arial = font();
  arial.setFamily(ResolveReportFont(QStringLiteral("Arial")));
  setFont(arial);

  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setFrameShape(QFrame::NoFrame);
  setCentralWidget(ScrollBox1);

  sbarMain = new QStatusBar(this);
  sbarMain->setObjectName(QStringLiteral("sbarMain"));
  sbarMain->setSizeGripEnabled(false);
  statusText = new QLabel(sbarMain);
  statusText->setObjectName(QStringLiteral("sbarMainText"));
  statusText->setContentsMargins(4, 0, 4, 0);
  sbarMain->addWidget(statusText, 1);
  setStatusBar(sbarMain);

  printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  FormCreate();
  // Keys, the wheel and leaving the edit fields are seen here before any control sees them.
  qApp->installEventFilter(this);
}

TfmPreview::~TfmPreview() {
  // The child widgets are deleted after this body, by the base class. The filter is taken off
  // first, so that events raised during that teardown no longer come here.
  qApp->removeEventFilter(this);
  EndChildSignals(this);
}

void TfmPreview::FormCreate() {
  // The actions must exist before the menus and the tool bar that show them, and all of these
  // before the two handlers called at the end. Those direct calls fill the fields, the labels and
  // the command states for a window that has no report yet.
  NDRPreview = new TRenderPreview(ScrollBox1, 100, 2);
  ConnectGuarded(NDRPreview, &TRenderPreview::pageChanged, this, &TfmPreview::NDRPreviewPageChange);
  ConnectGuarded(NDRPreview, &TRenderPreview::zoomChanged, this, &TfmPreview::NDRPreviewZoomChange);
  CreateActions();
  CreateMenus();
  CreateToolBar();
  // With this policy Qt builds the context menu from the actions added to the scroll area, so a
  // right click offers the two zoom commands without a handler of its own.
  ScrollBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
  ScrollBox1->addAction(actnZoom_In);
  ScrollBox1->addAction(actnZoom_Out);
  NDRPreviewPageChange();
  NDRPreviewZoomChange();
}

void TfmPreview::CreateActions() {
  // One row describes one command. The first member is a reference to the window's action pointer,
  // so the loop below can store the new action in it although the row itself is const.
  struct TCommand {
    QAction*& action;
    const char* name;
    const char* caption;
    const char* hint;
    QKeySequence shortcut;
    TPreviewPicture picture;
    void (TfmPreview::*execute)();
  };
  // QT_TRANSLATE_NOOP only marks a text for the translation tools; the loop's tr() looks it up
  // when the window is made. A new command needs a row here, its pointer in the class and a place
  // in a menu or on the tool bar.
  const TCommand commands[] = {
      {actnFile_Open, "actnFile_Open", QT_TRANSLATE_NOOP("TfmPreview", "&Open"),
       QT_TRANSLATE_NOOP("TfmPreview", "Open another report"), QKeySequence("Ctrl+O"),
       TPreviewPicture::Open, &TfmPreview::actnFile_OpenExecute},
      {actnFile_Save, "actnFile_Save", QT_TRANSLATE_NOOP("TfmPreview", "&Save As"),
       QT_TRANSLATE_NOOP("TfmPreview", "Save report"), QKeySequence("Ctrl+S"),
       TPreviewPicture::Save, &TfmPreview::actnFile_SaveExecute},
      {actnFile_Print, "actnFile_Print", QT_TRANSLATE_NOOP("TfmPreview", "&Print"),
       QT_TRANSLATE_NOOP("TfmPreview", "Print report"), QKeySequence("Ctrl+P"),
       TPreviewPicture::Print, &TfmPreview::actnFile_PrintExecute},
      {actnFile_Exit, "actnFile_Exit", QT_TRANSLATE_NOOP("TfmPreview", "E&xit"),
       QT_TRANSLATE_NOOP("TfmPreview", "Exit viewer"), QKeySequence(), TPreviewPicture::Exit,
       &TfmPreview::actnFile_ExitExecute},
      {actnPage_First, "actnPage_First", QT_TRANSLATE_NOOP("TfmPreview", "&First"),
       QT_TRANSLATE_NOOP("TfmPreview", "Move to first page"), QKeySequence("Ctrl+Home"),
       TPreviewPicture::First, &TfmPreview::actnPage_FirstExecute},
      {actnPage_Previous, "actnPage_Previous", QT_TRANSLATE_NOOP("TfmPreview", "&Previous"),
       QT_TRANSLATE_NOOP("TfmPreview", "Move to previous page"), QKeySequence("Ctrl+PgUp"),
       TPreviewPicture::Previous, &TfmPreview::actnPage_PreviousExecute},
      {actnPage_Next, "actnPage_Next", QT_TRANSLATE_NOOP("TfmPreview", "&Next"),
       QT_TRANSLATE_NOOP("TfmPreview", "Move to next page"), QKeySequence("Ctrl+PgDown"),
       TPreviewPicture::Next, &TfmPreview::actnPage_NextExecute},
      {actnPage_Last, "actnPage_Last", QT_TRANSLATE_NOOP("TfmPreview", "&Last"),
       QT_TRANSLATE_NOOP("TfmPreview", "Move to last page"), QKeySequence("Ctrl+End"),
       TPreviewPicture::Last, &TfmPreview::actnPage_LastExecute},
      {actnPage_GotoPage, "actnPage_GotoPage", QT_TRANSLATE_NOOP("TfmPreview", "&Go to Page #"),
       QT_TRANSLATE_NOOP("TfmPreview", "Go to specified page"), QKeySequence("Ctrl+G"),
       TPreviewPicture::Page, &TfmPreview::actnPage_GotoPageExecute},
      {actnZoom_In, "actnZoom_In", QT_TRANSLATE_NOOP("TfmPreview", "Zoom &In"),
       QT_TRANSLATE_NOOP("TfmPreview", "Zoom In (+)"), QKeySequence(), TPreviewPicture::ZoomIn,
       &TfmPreview::actnZoom_InExecute},
      {actnZoom_Out, "actnZoom_Out", QT_TRANSLATE_NOOP("TfmPreview", "Zoom &Out"),
       QT_TRANSLATE_NOOP("TfmPreview", "Zoom Out (-)"), QKeySequence(), TPreviewPicture::ZoomOut,
       &TfmPreview::actnZoom_OutExecute},
      {actnZoom_Page, "actnZoom_Page", QT_TRANSLATE_NOOP("TfmPreview", "Fit to &Page"),
       QT_TRANSLATE_NOOP("TfmPreview", "Zoom to fit page"), QKeySequence("Ctrl+F"),
       TPreviewPicture::Page, &TfmPreview::actnZoom_PageExecute},
      {actnZoom_PageWidth, "actnZoom_PageWidth",
       QT_TRANSLATE_NOOP("TfmPreview", "Fit to Page &Width"),
       QT_TRANSLATE_NOOP("TfmPreview", "Zoom to fit page width"), QKeySequence("Ctrl+W"),
       TPreviewPicture::PageWidth, &TfmPreview::actnZoom_PageWidthExecute},
  };
  for (const TCommand& c : commands) {
    c.action = new QAction(PreviewPicture(c.picture), tr(c.caption), this);
    c.action->setObjectName(QString::fromUtf8(c.name));
    c.action->setToolTip(tr(c.hint));
    c.action->setShortcut(c.shortcut);
    c.action->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the window itself serves two ends: its shortcut works wherever the
    // focus is in the window, and eventFilter finds it when it goes through actions().
    addAction(c.action);
    ConnectGuarded(c.action, &QAction::triggered, this, c.execute);
  }
  // Ctrl with + or - zooms, as in every viewer; Ctrl+= is Ctrl++ without Shift.
  actnZoom_In->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence("Ctrl+=")});
  // setShortcuts replaces the whole list, so it has to come after the loop, which sets the empty
  // sequence of the zoom rows. Plain + and - are no shortcuts; FormKeyPress handles them.
  actnZoom_Out->setShortcuts({QKeySequence(QKeySequence::ZoomOut)});
  // Go to Page is not on the tool bar; in the menu it would only repeat Fit to Page's picture.
  actnPage_GotoPage->setIcon(QIcon());
}

void TfmPreview::CreateMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(actnFile_Open);
  file->addAction(actnFile_Save);
  file->addAction(actnFile_Print);
  file->addSeparator();
  file->addAction(actnFile_Exit);
  QMenu* page = menuBar()->addMenu(tr("&Page"));
  page->addAction(actnPage_First);
  page->addAction(actnPage_Previous);
  page->addAction(actnPage_Next);
  page->addAction(actnPage_Last);
  page->addSeparator();
  page->addAction(actnPage_GotoPage);
  QMenu* zoom = menuBar()->addMenu(tr("&Zoom"));
  zoom->addAction(actnZoom_In);
  zoom->addAction(actnZoom_Out);
  zoom->addSeparator();
  zoom->addAction(actnZoom_Page);
  zoom->addAction(actnZoom_PageWidth);
}

void TfmPreview::CreateToolBar() {
  //: The name of the preview's tool bar, as the menu that shows or hides it says it
  ToolBar1 = addToolBar(tr("ToolBar1"));
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(24, 24));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const auto text = [this](const QString& caption) {
    auto* label = new QLabel(caption, ToolBar1);
    label->setContentsMargins(6, 0, 4, 0);
    ToolBar1->addWidget(label);
  };
  // The width is that of the given number of zeros in the field's font plus 16 pixels, so it
  // follows the font. It limits what is visible, not how much can be typed.
  const auto edit = [this](const char* name, int characters) {
    auto* field = new QLineEdit(ToolBar1);
    field->setObjectName(QString::fromUtf8(name));
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters +
                         16);
    ToolBar1->addWidget(field);
    return field;
  };
  // The Open button is there, hidden: the menu entry and Ctrl+O open another report.
  ToolBar1->addAction(actnFile_Open);
  ToolBar1->widgetForAction(actnFile_Open)->setVisible(false);
  ToolBar1->addAction(actnFile_Save);
  ToolBar1->addAction(actnFile_Print);
  ToolBar1->addSeparator();
  ToolBar1->addAction(actnPage_First);
  ToolBar1->addAction(actnPage_Previous);
  ToolBar1->addAction(actnPage_Next);
  ToolBar1->addAction(actnPage_Last);
  text(tr("Page"));
  PageEdit = edit("PageEdit", 4);
  PageLabel = new QLabel(ToolBar1);
  PageLabel->setObjectName(QStringLiteral("PageLabel"));
  PageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PageLabel->setContentsMargins(4, 0, 0, 0);
  ToolBar1->addWidget(PageLabel);
  ToolBar1->addSeparator();
  ToolBar1->addAction(actnZoom_In);
  ToolBar1->addAction(actnZoom_Out);
  ToolBar1->addAction(actnZoom_PageWidth);
  ToolBar1->addAction(actnZoom_Page);
  text(tr("Zoom"));
  ZoomEdit = edit("ZoomEdit", 5);
  text(QStringLiteral("%"));
  ToolBar1->addSeparator();
  ToolBar1->addAction(actnFile_Exit);
  PageEdit->setFocus();
}

// The title is set after Load, so it stays as it was if Load throws. The page number and count are
// not refreshed here; that is left to the pageChanged signal.
void TfmPreview::LoadReport(const QString& fileName) {
  NDRPreview->Load(fileName);
  setWindowTitle(tr("%1 Report Preview").arg(QApplication::applicationDisplayName()));
}

void TfmPreview::ShowModal() {
  // The window can be deleted while the loop below runs. After the loop no member may be touched
  // before this pointer has been checked.
  QPointer<TfmPreview> self(this);
  // Qt ignores a change of modality while a window is visible, so it is set before showing.
  setWindowModality(Qt::ApplicationModal);
  showMaximized();
  activateWindow();
  QEventLoop loop;
  connect(this, &TfmPreview::closed, &loop, &QEventLoop::quit);
  // Without this second connection the loop would go on forever if the window were deleted without
  // a close event.
  connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::DialogExec);
  // QCoreApplication::exit ends the loop as well, with the window still on screen; hiding it
  // covers that case.
  if (self)
    hide();
}

void TfmPreview::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // The base class decides first. A refused close sends no signal, so ShowModal's loop keeps
  // running and the window stays open.
  if (event->isAccepted())
    emit closed();
}

QString TfmPreview::StatusText() const {
  return statusText->text();
}

QString TfmPreview::ReportFolder() const {
  // Gives both file dialogs their starting folder: that of the report shown, or the current
  // directory when the renderer has no file name.
  const QString file = NDRPreview->FileName();
  return file.isEmpty() ? QDir::currentPath() : QFileInfo(file).absolutePath();
}

// ---- notifications of the screen renderer ----

void TfmPreview::NDRPreviewPageChange() {
  const QString current = QString::number(NDRPreview->CurrentPage());
  const QString count = QString::number(NDRPreview->PageCount());
  PageEdit->setText(current);
  PageLabel->setText(tr("of %1").arg(count));
  // The width is worked out anew for each text, so a longer page count is not cut off: the text's
  // width, 8 pixels, and the left margin of 4, which makes 12 more than the text.
  PageLabel->setFixedWidth(PageLabel->fontMetrics().horizontalAdvance(PageLabel->text()) + 8 +
                           PageLabel->contentsMargins().left());
  statusText->setText(tr("Page %1 of %2").arg(current, count));
  UpdateCommands();
}

void TfmPreview::NDRPreviewZoomChange() {
  ZoomEdit->setText(OneDecimal(NDRPreview->ZoomFactor()));
  // The zoom commands ask for no redraw themselves; it is done here, whichever key, button or
  // field changed the zoom.
  NDRPreview->RedrawPage();
}

// On page 1 of 3, First and Previous are off and Next and Last on; on page 1 of 1 all four are
// off. A disabled action also gives up its shortcut, so its key goes on to eventFilter as an
// ordinary key press.
void TfmPreview::UpdateCommands() {
  const int page = NDRPreview->CurrentPage();
  const int count = NDRPreview->PageCount();
  actnPage_First->setEnabled(page > 1);
  actnPage_Previous->setEnabled(page > 1);
  actnPage_Next->setEnabled(page < count);
  actnPage_Last->setEnabled(page < count);
}

// ---- commands ----

void TfmPreview::actnFile_OpenExecute() {
  const QString name = Dialogs().OpenFileName(tr("Open File"), ReportFolder(), OpenFilter());
  if (!name.isEmpty())
    LoadReport(name);
}

void TfmPreview::actnFile_SaveExecute() {
  const TReportDocument* document = NDRPreview->Document();
  if (!document)
    return;
  // completeBaseName drops only the last extension: "fuel.old.ndr" is suggested as
  // "fuel.old.html", in the folder of the report.
  const QString suggested =
      QDir(ReportFolder())
          .filePath(QFileInfo(NDRPreview->FileName()).completeBaseName() + QStringLiteral(".html"));
  QString name = Dialogs().SaveFileName(tr("Save File"), suggested, SaveFilter());
  if (name.isEmpty())
    return;
  // A name without an extension gets the one of what is written, so the file opens as a web page.
  if (QFileInfo(name).suffix().isEmpty())
    name += QStringLiteral(".html");
  {
    TBusyCursor busy;
    // The extension alone picks the writer, in any case of letters: "trip.PDF" becomes a PDF,
    // while "trip.txt" is written as web pages. The braces end the busy cursor before the commands
    // are updated, also when a writer throws.
    if (QFileInfo(name).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
      TPdfFiler::Write(*document, name);
    else
      TRenderHTML::Write(*document, name);
  }
  UpdateCommands();
}

void TfmPreview::actnFile_PrintExecute() {
  const TReportDocument* document = NDRPreview->Document();
  if (!document)
    return;
  printer->setDocName(document->Title());
  // The dialog runs an event loop, in which this window can be deleted. So self is tested before
  // anything else, and the printer, which belongs to the window, is used only after that.
  QPointer<TfmPreview> self(this);
  const bool confirmed = Dialogs().PrintDialog(printer.get(), tr("Output Options"));
  if (!self || !confirmed)
    return;
  {
    TBusyCursor busy;
    TFilePrinter::Print(*document, *printer);
  }
  UpdateCommands();
}

void TfmPreview::actnFile_ExitExecute() {
  // The Exit command, Escape and the x key all end here. close() leads to closeEvent, whose signal
  // lets ShowModal return.
  close();
}

void TfmPreview::actnPage_FirstExecute() {
  // Pages count from 1, so the last page is PageCount() itself. The page commands update the
  // buttons after the move even if the renderer sends no pageChanged, for example because the page
  // stayed the same.
  NDRPreview->ShowPage(1);
  UpdateCommands();
}

void TfmPreview::actnPage_PreviousExecute() {
  NDRPreview->PrevPage();
  UpdateCommands();
}

void TfmPreview::actnPage_NextExecute() {
  NDRPreview->NextPage();
  UpdateCommands();
}

void TfmPreview::actnPage_LastExecute() {
  NDRPreview->ShowPage(NDRPreview->PageCount());
  UpdateCommands();
}

void TfmPreview::actnPage_GotoPageExecute() {
  // The text goes in as the suggestion and comes back as the answer in the same variable.
  QString answer = QString::number(NDRPreview->CurrentPage());
  QPointer<TfmPreview> self(this);
  const bool confirmed = Dialogs().InputBox(tr("Go to Page"), tr("Enter page to move to:"), answer);
  if (!self || !confirmed)
    return;
  bool isNumber = false;
  int page = answer.trimmed().toInt(&isNumber);
  // A text that is no number becomes -1 and fails the range check below. With 3 pages, "abc", "0"
  // and "5" all leave the page as it is, without a message.
  if (!isNumber)
    page = -1;
  if (page >= 1 && page <= NDRPreview->PageCount() && page != NDRPreview->CurrentPage())
    NDRPreview->ShowPage(page);
}

void TfmPreview::actnZoom_InExecute() {
  NDRPreview->ZoomIn();
}

void TfmPreview::actnZoom_OutExecute() {
  NDRPreview->ZoomOut();
}

void TfmPreview::actnZoom_PageExecute() {
  // Two steps: ZoomPage gives the factor at which the page fits, and SetZoomFactor applies it.
  NDRPreview->SetZoomFactor(NDRPreview->ZoomPage());
}

void TfmPreview::actnZoom_PageWidthExecute() {
  NDRPreview->ZoomToPageWidth();
}

// ---- keys ----

bool TfmPreview::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl with the wheel zooms, as in every document viewer.
  if (event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* view = ScrollBox1->viewport();
    const int steps = wheel->angleDelta().y();
    // The wheel zooms only over the scroll area's viewport or a widget inside it. A purely
    // sideways movement has a y of 0 and is passed on.
    if (!widget || (widget != view && !view->isAncestorOf(widget)) ||
        !(wheel->modifiers() & Qt::ControlModifier) || steps == 0)
      return false;
    // Only the sign of the turn counts: a delta of 120 and one of 240 both zoom by one step.
    // Returning true afterwards keeps the scroll area from scrolling on the same event.
    RunGuarded([&] { steps > 0 ? actnZoom_InExecute() : actnZoom_OutExecute(); });
    return true;
  }
  if ((watched == PageEdit || watched == ZoomEdit) && event->type() == QEvent::FocusOut) {
    // Leaving a field applies what was typed in it. The event is then passed on, because the field
    // needs it to end its own focus state.
    RunGuarded([&] { watched == PageEdit ? PageEditExit() : ZoomEditExit(); });
    return false;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
    return false;
  // The window sees every key meant for itself or one of its controls before the control does.
  // The menu bar, once the keyboard is in it, keeps its own keys.
  auto* widget = qobject_cast<QWidget*>(watched);
  // isAncestorOf is false for widgets in another window, so keys typed into a dialog opened from
  // here are not touched.
  if (!widget || (widget != this && !isAncestorOf(widget)) || qobject_cast<QMenuBar*>(widget))
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::ShortcutOverride) {
    // The commands' shortcuts come first, also where an edit field would take the key itself
    // (Ctrl+Home, Ctrl+End): the override is left unaccepted, so the shortcut runs.
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : actions())
      if (action->shortcuts().contains(pressed))
        return true;
    return false;
  }
  bool swallowed = false;
  RunGuarded([&] {
    // The scroll keys and Escape are tried first, by key code; only what is left is looked at as a
    // character.
    if (FormKeyDown(key->key(), key->modifiers())) {
      swallowed = true;
      return;
    }
    // Characters: typed keys and Enter, Backspace and Escape. Tab and Delete move and edit as
    // usual; keys with Alt or Meta belong to the menus.
    const QString text = key->text();
    if (text.size() != 1 || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        key->key() == Qt::Key_Delete || (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
      return;
    const QChar ch = text.front();
    // The window takes its characters before the fields do, so their handlers get just the digits,
    // the point, Enter and Backspace. What they do not swallow reaches the QLineEdit, which edits
    // its text as usual.
    if (FormKeyPress(ch))
      swallowed = true;
    else if (watched == PageEdit)
      swallowed = PageEditKeyPress(ch);
    else if (watched == ZoomEdit)
      swallowed = ZoomEditKeyPress(ch);
  });
  return swallowed;
}

bool TfmPreview::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  using TScroll = TRenderPreview::TScroll;
  // The modifiers must match a row exactly. Plain Left and Right have no row, so they still move
  // the cursor in an edit field, and Shift+End still selects there. The Ctrl rows for Page Up,
  // Page Down, Home and End take effect when the page command is disabled: on the first page,
  // Ctrl+Home scrolls to the top.
  struct TScrollKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    TScroll how;
  };
  constexpr Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier,
                                  ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  // Ctrl with Page Up, Page Down, Home and End reaches the page commands first (their shortcuts).
  static const TScrollKey scrollKeys[] = {
      {Qt::Key_PageUp, none, TScroll::PageUp},     {Qt::Key_PageUp, ctrl, TScroll::PageUp},
      {Qt::Key_PageDown, none, TScroll::PageDown}, {Qt::Key_PageDown, ctrl, TScroll::PageDown},
      {Qt::Key_Home, none, TScroll::Top},          {Qt::Key_Home, ctrl, TScroll::Top},
      {Qt::Key_End, none, TScroll::Bottom},        {Qt::Key_End, ctrl, TScroll::Bottom},
      {Qt::Key_Up, none, TScroll::LineUp},         {Qt::Key_Up, ctrl, TScroll::LineUp},
      {Qt::Key_Down, none, TScroll::LineDown},     {Qt::Key_Down, ctrl, TScroll::LineDown},
      {Qt::Key_Left, ctrl, TScroll::LineLeft},     {Qt::Key_Left, ctrlShift, TScroll::PageLeft},
      {Qt::Key_Right, ctrl, TScroll::LineRight},   {Qt::Key_Right, ctrlShift, TScroll::PageRight},
  };
  // The keypad's arrows and page keys count as the others.
  const Qt::KeyboardModifiers pressed = modifiers & ~Qt::KeypadModifier;
  // Escape closes, whether or not the platform gives the key a character.
  if (key == Qt::Key_Escape && pressed == none) {
    actnFile_ExitExecute();
    return true;
  }
  for (const TScrollKey& k : scrollKeys)
    if (k.key == key && k.modifiers == pressed) {
      NDRPreview->Scroll(k.how);
      UpdateCommands();
      return true;
    }
  return false;
}

bool TfmPreview::FormKeyPress(QChar key) {
  if (key == QChar(0x1B) || key == u'x') {
    actnFile_ExitExecute();
    return true;
  }
  // Every branch but the last leaves this true. That includes characters outside kAccepted, which
  // is why other letters cannot be typed into the fields.
  bool swallowed = true;
  if (!kAccepted.contains(key)) {
    // not a key of the viewer: dropped
  } else if (key == u'+') {
    actnZoom_InExecute();
  } else if (key == u'-') {
    actnZoom_OutExecute();
  } else if (key == u'b' || key == u'B') {
    // The letter keys for paging call the renderer directly and not through the actions, so they
    // do not depend on whether the buttons are enabled.
    NDRPreview->ShowPage(1);
  } else if (key == u'e' || key == u'E') {
    NDRPreview->ShowPage(NDRPreview->PageCount());
  } else if (key == u'f' || key == u'F') {
    actnZoom_PageExecute();
  } else if (key == u'w' || key == u'W') {
    actnZoom_PageWidthExecute();
  } else if (key == u'n' || key == u'N') {
    NDRPreview->NextPage();
  } else if (key == u'p' || key == u'P') {
    NDRPreview->PrevPage();
  } else {
    swallowed = false; // digits, ".", Enter and Backspace are for the edit fields
  }
  // After a key of the window both numbers are selected, so the next digit typed replaces the old
  // number instead of being added to it.
  if (swallowed)
    SelectEditTexts();
  return swallowed;
}

bool TfmPreview::PageEditKeyPress(QChar key) {
  // Page numbers are whole, so the point is dropped here, although the window lets it through for
  // the zoom field.
  if (key == u'.')
    return true;
  // Enter applies the number without leaving the field and selects it, ready for the next one. The
  // key is swallowed, so the QLineEdit does not see it.
  if (key == u'\r') {
    PageEditExit();
    PageEdit->selectAll();
    return true;
  }
  return false;
}

bool TfmPreview::ZoomEditKeyPress(QChar key) {
  // At most one decimal: once the point has a digit after it, no digit is taken unless it replaces
  // selected text.
  static const QRegularExpression decimalDigit(QStringLiteral("\\.[0-9]"));
  // With "75.5" and nothing selected, any further digit is refused, also one before the point;
  // with "75." the next digit is still taken.
  if (key.isDigit() && !ZoomEdit->hasSelectedText() && ZoomEdit->text().contains(decimalDigit))
    return true;
  if (key == u'\r') {
    ZoomEditExit();
    ZoomEdit->selectAll();
    return true;
  }
  return false;
}

void TfmPreview::PageEditExit() {
  bool isNumber = false;
  const int page = PageEdit->text().trimmed().toInt(&isNumber);
  // The current page is not shown again, so passing through the field without a change does
  // nothing. An empty, unreadable or out-of-range entry leaves the page alone.
  if (isNumber && page >= 1 && page <= NDRPreview->PageCount() && page != NDRPreview->CurrentPage())
    NDRPreview->ShowPage(page);
}

void TfmPreview::ZoomEditExit() {
  bool isNumber = false;
  const QString typed = ZoomEdit->text().trimmed();
  // The application's locale is tried first, because the field was filled in its format: "87,5" is
  // read this way in Germany, and the second attempt would refuse it.
  double zoom = QLocale().toDouble(typed, &isNumber);
  if (!isNumber)
    zoom = typed.toDouble(&isNumber); // a point where the locale writes a comma
  if (!isNumber || !std::isfinite(zoom))
    return;
  // The field shows the zoom to one decimal; leaving it unchanged keeps the zoom as it is.
  if (OneDecimal(zoom) != OneDecimal(NDRPreview->ZoomFactor()))
    NDRPreview->SetZoomFactor(zoom);
}

// The selection also matters to ZoomEditKeyPress, which takes a digit after a complete decimal
// only when it replaces selected text.
void TfmPreview::SelectEditTexts() {
  PageEdit->selectAll();
  ZoomEdit->selectAll();
}
