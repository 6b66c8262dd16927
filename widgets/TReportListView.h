// A report-style list of records: named fields, named views (each an ordered set of fields shown as
// columns) and one active view. The rows are opaque pointers to records that live elsewhere (the
// cached lists); the view never owns or copies them and asks a callback for every cell's text.
// The rows are kept in the order of the active view's columns, first column first, each ascending.
#pragma once

#include <QString>
#include <QTreeView>
#include <functional>
#include <vector>

class TReportListModel;

// Compares two texts ignoring the case of the ASCII letters A to Z only; everything else compares
// byte by byte (UTF-8), and a text that is a prefix of the other sorts first. Negative, zero or
// positive like strcmp. Years stored as text order this way: "1999" < "2003" < "99".
int CompareTextAsciiNoCase(const QString& a, const QString& b);

class TReportListView : public QTreeView {
  Q_OBJECT

public:
  using TCellText = std::function<QString(void* row, int fieldId)>;
  using TCompareFields = std::function<int(void* a, void* b, int fieldId)>;

  struct TField {
    int id = 0;
    QString caption;
    int defaultWidth = -1; // -1: the list's default column width
    // Of the cells and the caption alike, so that a caption stands over its figures.
    Qt::Alignment alignment = Qt::AlignLeft;
  };
  struct TView {
    QString name;
    QString title;
    std::vector<int> fieldIds; // columns, left to right; also the sort order
  };

  explicit TReportListView(QWidget* parent = nullptr);
  ~TReportListView() override;

  // --- layout -------------------------------------------------------------------------------
  void AddField(int id, const QString& caption, int defaultWidth = -1,
                Qt::Alignment alignment = Qt::AlignLeft);
  // New captions for fields already added, all at once: the columns are fitted once.
  void SetFieldCaptions(const std::vector<std::pair<int, QString>>& captions);
  // Adds a view; the first view added becomes the active one.
  void AddView(const QString& name, const QString& title, std::vector<int> fieldIds);
  // Other columns for the view of that name, for records that have more (or fewer) to show; the
  // active view is shown and sorted with them at once, its current row staying current.
  void SetViewFields(const QString& name, std::vector<int> fieldIds);
  int FieldCount() const { return int(fields.size()); }
  int ViewCount() const { return int(views.size()); }
  const TView& View(int index) const { return views.at(index); }
  QString ViewTitle(int index) const { return views.at(index).title; }
  int ActiveViewIndex() const { return activeView; }
  QString ActiveViewName() const;
  // Switches the columns and re-sorts the rows; the current row stays current.
  void SetActiveView(int index);
  bool SetActiveView(const QString& name); // false: no view of that name
  // The field shown in a column of the active view (-1 when out of range).
  int ColumnField(int column) const;
  // Columns the user may not drag wider or narrower.
  void SetColumnsResizable(bool resizable);
  bool ColumnsResizable() const { return resizable; }
  // The columns share the list's width instead of keeping their own: each is as wide as its
  // caption and its widest cell, the last takes what is left over, and when the list is too
  // narrow the widest columns give up width first, never below their captions (a cut cell shows
  // its whole text as a tool tip). No sideways scrolling; the list is never narrower than its
  // column captions.
  void SetColumnsFitWidth(bool fit);
  bool ColumnsFitWidth() const { return fitWidth; }
  QSize minimumSizeHint() const override;

  // --- callbacks ----------------------------------------------------------------------------
  void SetCellText(TCellText callback) { cellText = std::move(callback); }
  // Without a comparison the cell texts are compared with CompareTextAsciiNoCase.
  void SetCompareFields(TCompareFields callback) { compareFields = std::move(callback); }
  QString CellText(void* row, int fieldId) const;
  int CompareRows(void* a, void* b) const; // by the active view's columns, first decisive

  // --- rows ---------------------------------------------------------------------------------
  void Clear();
  // Puts the row in its sorted place (at the end of equal rows); while an update is open the rows
  // are collected and sorted once at EndUpdate.
  void AddRow(void* row);
  // Removes a row (no-op when it is not shown).
  void RemoveRow(void* row);
  // Holds the list from repainting while it is filled; calls nest.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return updateDepth > 0; }
  int RowCount() const;
  void* RowAt(int index) const; // in display order; nullptr when out of range
  int IndexOfRow(void* row) const;
  void* CurrentRow() const;
  int CurrentIndex() const;
  // nullptr (or a row not shown) leaves no row current.
  void SetCurrentRow(void* row);
  // Re-reads every cell after records were changed in place; the order stays until Resort.
  void Refresh();
  void Resort();

signals:
  // The user clicked a row (mouse or keyboard selection).
  void rowClicked(void* row);
  // The current row changed for whatever reason (user, SetCurrentRow, Clear, ...).
  void currentRowChanged(void* row);
  void activeViewChanged(int index);
  // Views were added (the view selector rebuilds its list).
  void viewsChanged();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Taking the focus makes no row current (a key or a click picks one).
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;

private:
  friend class TReportListModel;
  const TField* FindField(int id) const;
  void ApplyColumns();
  // Fits the columns to the viewport (SetColumnsFitWidth).
  void FitColumns();
  void ScheduleFit();
  int CaptionWidth(int column) const; // the header text's whole width
  int CellWidth(const QString& text) const;
  void SortRows();
  void NoteCurrent();

  std::vector<TField> fields;
  std::vector<TView> views;
  int activeView = -1;
  bool resizable = true;
  bool fitWidth = false;
  bool fitPending = false;
  bool measured = false;         // wantedWidths holds the cells' widths
  std::vector<int> wantedWidths; // of the widest cell of each column
  TCellText cellText;
  TCompareFields compareFields;
  TReportListModel* listModel = nullptr;
  int updateDepth = 0;
  void* lastCurrent = nullptr;
  void* heldCurrent = nullptr; // current row kept across an update
};
