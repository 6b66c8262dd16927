// The report preview window: shows a report file page by page, lets the user page through it,
// zoom, go to a page, print it, save it as web pages (or PDF) and open another report file.
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;
class QStatusBar;
class QToolBar;
class TRenderPreview;

// Creates the preview window, loads the report file into it, shows it modally and frees it when
// it closes (also after an error, which then reaches the caller).
void ShowReportPreview(const QString& reportFile);

class TfmPreview : public QMainWindow {
  Q_OBJECT
public:
  explicit TfmPreview(QWidget* parent = nullptr);
  ~TfmPreview() override;

  // Reads a report file and shows its first page; an error leaves the report shown before.
  void LoadReport(const QString& fileName);
  // Shows the window maximized and modal, and returns when it closes.
  void ShowModal();

  // Commands.
  void actnFile_OpenExecute();
  void actnFile_SaveExecute();
  void actnFile_PrintExecute();
  void actnFile_ExitExecute();
  void actnPage_FirstExecute();
  void actnPage_PreviousExecute();
  void actnPage_NextExecute();
  void actnPage_LastExecute();
  void actnPage_GotoPageExecute();
  void actnZoom_InExecute();
  void actnZoom_OutExecute();
  void actnZoom_PageExecute();
  void actnZoom_PageWidthExecute();

  TRenderPreview& Renderer() const { return *NDRPreview; }
  // The printer the Print command prints on (its settings are kept between prints).
  QPrinter& Printer() const { return *printer; }
  QString StatusText() const;

  QAction* actnFile_Open;
  QAction* actnFile_Save;
  QAction* actnFile_Print;
  QAction* actnFile_Exit;
  QAction* actnPage_First;
  QAction* actnPage_Previous;
  QAction* actnPage_Next;
  QAction* actnPage_Last;
  QAction* actnPage_GotoPage;
  QAction* actnZoom_In;
  QAction* actnZoom_Out;
  QAction* actnZoom_Page;
  QAction* actnZoom_PageWidth;

  QScrollArea* ScrollBox1;
  QStatusBar* sbarMain;
  QToolBar* ToolBar1;
  QLineEdit* PageEdit;
  QLabel* PageLabel;
  QLineEdit* ZoomEdit;

signals:
  void closed();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void FormCreate();
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void NDRPreviewPageChange();
  void NDRPreviewZoomChange();
  void UpdateCommands();
  // Key handlers; each answers true when it swallowed the key.
  bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
  bool FormKeyPress(QChar key);
  bool PageEditKeyPress(QChar key);
  bool ZoomEditKeyPress(QChar key);
  void PageEditExit();
  void ZoomEditExit();
  void SelectEditTexts();
  QString ReportFolder() const;

  TRenderPreview* NDRPreview = nullptr;
  std::unique_ptr<QPrinter> printer;
  QLabel* statusText;
};
