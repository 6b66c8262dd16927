/*
 * Shows a flat, sorted table of row pointers on top of a tree view, with the columns of whichever
 * named view is active. The view stores the pointers only: cell texts come from a callback each
 * time they are needed, and the columns, left to right, are also the sort keys. Row changes pass
 * through the model, whose signals schedule a new column fit. Between BeginUpdate and EndUpdate
 * added rows wait in a pending list, then are appended and sorted in one go. Changes of the
 * current row are funnelled through NoteCurrent, which tells listeners only when the row pointer
 * differs.
 */
#include "widgets/TReportListView.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <unordered_map>

namespace {

// Folds a to z only: 'b' (98) becomes 98 - 97 + 65 = 66, 'B'. Bytes from 0x80 up pass unchanged,
// so accented letters in UTF-8 keep their case distinction.
inline unsigned char FoldAscii(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// The first differing byte decides; if one text is the start of the other, the shorter sorts
// first: "Ab" against "abc" matches for two bytes and gives -1. The casts to unsigned matter
// because char may be signed, which would put bytes from 0x80 up before the letters.
int CompareBytesAsciiNoCase(const QByteArray& a, const QByteArray& b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char ca = FoldAscii(static_cast<unsigned char>(a[i]));
    const unsigned char cb = FoldAscii(static_cast<unsigned char>(b[i]));
    if (ca != cb)
      return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size())
    return 0;
  return a.size() < b.size() ? -1 : 1;
}

} // namespace

// Does the same byte comparison that SortRows applies to its prepared keys. The two have to agree,
// or AddRow's binary search would run over rows sorted by another rule.
int CompareTextAsciiNoCase(const QString& a, const QString& b) {
  return CompareBytesAsciiNoCase(a.toUtf8(), b.toUtf8());
}

// The rows in display order. The view does every change through it so that Qt's view, selection
// and persistent indexes stay in step.
class TReportListModel : public QAbstractTableModel {
public:
  explicit TReportListModel(TReportListView* owner) : QAbstractTableModel(owner), view(owner) {}

  // A valid parent is a row, and rows have no children here; answering the full count for it would
  // make the tree view nest the table inside each row.
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : int(rows.size());
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    if (parent.isValid())
      return 0;
    // Without an active view every defined field is a column, in the order it was added;
    // ColumnField makes the same choice.
    if (view->activeView >= 0)
      return int(view->views[view->activeView].fieldIds.size());
    return int(view->fields.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::TextAlignmentRole && index.isValid())
      return AlignmentOf(index.column());
    if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !index.isValid() ||
        index.row() >= int(rows.size()))
      return {};
    // The text is fetched anew at each call and not kept, so after a row's data changes a repaint
    // is enough to show it.
    const QString text = view->CellText(rows[index.row()], view->ColumnField(index.column()));
    if (role == Qt::ToolTipRole) {
      // Only a cell cut short has a tip of its own; elsewhere the list's hint shows.
      if (!view->fitWidth || text.isEmpty() ||
          view->CellWidth(text) <= view->columnWidth(index.column()))
        return {};
    }
    return text;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
      return AlignmentOf(section);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
      return {};
    const auto* field = view->FindField(view->ColumnField(section));
    return field ? field->caption : QString();
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid())
      return Qt::NoItemFlags;
    // ItemNeverHasChildren spares the tree view from asking each row for children.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  }

  // The change has to run between the two calls so that Qt never sees half of it. A reset drops
  // the current index and selection; a caller that wants to keep them reads CurrentRow first and
  // sets it again afterwards.
  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }
  void Insert(int at, void* row) {
    beginInsertRows(QModelIndex(), at, at);
    rows.insert(rows.begin() + at, row);
    endInsertRows();
  }
  // Qt takes the inclusive range of new positions: three rows added to five are announced as 5 to
  // 7. An empty list has no such range, hence the early return.
  void Append(const std::vector<void*>& more) {
    if (more.empty())
      return;
    const int first = int(rows.size());
    beginInsertRows(QModelIndex(), first, first + int(more.size()) - 1);
    rows.insert(rows.end(), more.begin(), more.end());
    endInsertRows();
  }
  void Remove(int at) {
    beginRemoveRows(QModelIndex(), at, at);
    rows.erase(rows.begin() + at);
    endRemoveRows();
  }
  void RemoveAll() {
    if (rows.empty())
      return;
    beginRemoveRows(QModelIndex(), 0, int(rows.size()) - 1);
    rows.clear();
    endRemoveRows();
  }
  // Puts the rows in a new order and carries the current index and selection along.
  void Reorder(const std::function<void(std::vector<void*>&)>& sorter) {
    // This signal must go out before the persistent indexes are read, since the view and the
    // selection model save theirs in answer to it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Notes which row pointer each persistent index stands for, because after sorting the old row
    // numbers mean nothing. A position out of range is noted as null, which AddRow never stores,
    // so it ends as an invalid index.
    const QModelIndexList before = persistentIndexList();
    std::vector<void*> beforeRows;
    beforeRows.reserve(before.size());
    for (const auto& index : before)
      beforeRows.push_back(index.row() < int(rows.size()) ? rows[index.row()] : nullptr);
    sorter(rows);
    std::unordered_map<void*, int> place;
    place.reserve(rows.size());
    // Runs backwards so that a pointer present twice ends up mapped to its first position.
    for (int i = int(rows.size()) - 1; i >= 0; --i)
      place[rows[i]] = i;
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
      auto it = place.find(beforeRows[i]);
      after.push_back(it == place.end() ? QModelIndex() : index(it->second, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  }
  // Needs at least one cell, as the signal names a top left and a bottom right index.
  void AllChanged() {
    if (rows.empty() || columnCount() == 0)
      return;
    emit dataChanged(index(0, 0), index(int(rows.size()) - 1, columnCount() - 1),
                     {Qt::DisplayRole});
  }

  std::vector<void*> rows;
  std::vector<void*> pending; // added while an update is open, merged at its end

private:
  // Used for cells and captions alike, so both line up. Only the horizontal part of the field's
  // alignment counts; the vertical is centred throughout.
  QVariant AlignmentOf(int column) const {
    const auto* field = view->FindField(view->ColumnField(column));
    const Qt::Alignment across =
        field ? field->alignment & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
    return int(across | Qt::AlignVCenter);
  }

  TReportListView* view;
};

TReportListView::TReportListView(QWidget* parent) : QTreeView(parent) {
  listModel = new TReportListModel(this);
  setModel(listModel);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAlternatingRowColors(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The order follows from the active view's columns, so clicking or moving header sections must
  // not offer another one.
  setSortingEnabled(false);
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(false);
  // Widths are set by ApplyColumns and FitColumns; a stretching last section would override what
  // they give the last column.
  header()->setStretchLastSection(false);
  // The header strip right of the last column keeps a header's face, not the window colour.
  QPalette strip = header()->palette();
  strip.setColor(QPalette::Window, strip.color(QPalette::Button));
  header()->setPalette(strip);
  header()->setAutoFillBackground(true);

  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    if (index.isValid())
      emit rowClicked(RowAt(index.row()));
  });
  // setModel installs the selection model, so this connection has to come after it.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex&, const QModelIndex&) { NoteCurrent(); });
  // New or changed cells may want other widths; measured once the changes are done.
  connect(listModel, &QAbstractItemModel::modelReset, this, [this] { ScheduleFit(); });
  connect(listModel, &QAbstractItemModel::layoutChanged, this, [this] { ScheduleFit(); });
  connect(listModel, &QAbstractItemModel::rowsInserted, this, [this] { ScheduleFit(); });
  connect(listModel, &QAbstractItemModel::rowsRemoved, this, [this] { ScheduleFit(); });
  connect(listModel, &QAbstractItemModel::dataChanged, this, [this] { ScheduleFit(); });
}

TReportListView::~TReportListView() = default;

// An id already known has its field updated in place, so it keeps its position among the columns
// when no view is active.
void TReportListView::AddField(int id, const QString& caption, int defaultWidth,
                               Qt::Alignment alignment) {
  if (auto* existing = const_cast<TField*>(FindField(id))) {
    existing->caption = caption;
    existing->defaultWidth = defaultWidth;
    existing->alignment = alignment;
  } else {
    fields.push_back({id, caption, defaultWidth, alignment});
  }
  listModel->Reset([] {});
  ApplyColumns();
}

// Resets nothing, so the current row and selection stay; ids without a field are skipped. The
// columns are applied again because a caption's width is the least width of its column in fit
// mode.
void TReportListView::SetFieldCaptions(const std::vector<std::pair<int, QString>>& captions) {
  for (const auto& [id, caption] : captions)
    if (auto* field = const_cast<TField*>(FindField(id)))
      field->caption = caption;
  if (const int columns = listModel->columnCount(); columns > 0)
    emit listModel->headerDataChanged(Qt::Horizontal, 0, columns - 1);
  ApplyColumns();
}

// The first view added becomes active at once. viewsChanged goes out before that, so a listener
// can already know the view when activeViewChanged names its index.
void TReportListView::AddView(const QString& name, const QString& title,
                              std::vector<int> fieldIds) {
  views.push_back({name, title, std::move(fieldIds)});
  emit viewsChanged();
  if (activeView < 0)
    SetActiveView(0);
}

void TReportListView::SetViewFields(const QString& name, std::vector<int> fieldIds) {
  for (int i = 0; i < int(views.size()); ++i) {
    if (views[i].name != name || views[i].fieldIds == fieldIds)
      continue;
    // An inactive view only stores its fields; SetActiveView sorts by them when the view is shown.
    if (i != activeView) {
      views[i].fieldIds = std::move(fieldIds);
      continue;
    }
    void* current = CurrentRow();
    listModel->Reset([&] {
      views[i].fieldIds = std::move(fieldIds);
      // Sorted inside the reset, after the fields are replaced, because the new columns are the
      // new sort keys.
      SortRows();
    });
    ApplyColumns();
    SetCurrentRow(current);
    NoteCurrent();
  }
}

QString TReportListView::ActiveViewName() const {
  return activeView >= 0 ? views[activeView].name : QString();
}

// Asking for the view already active does nothing, so neither the model reset nor
// activeViewChanged happens.
void TReportListView::SetActiveView(int index) {
  if (index < 0 || index >= int(views.size()) || index == activeView)
    return;
  void* current = CurrentRow();
  // The columns change, so the model is reset; the rows are sorted for the new view at the same
  // time.
  listModel->Reset([&] {
    activeView = index;
    SortRows();
  });
  ApplyColumns();
  SetCurrentRow(current);
  NoteCurrent();
  emit activeViewChanged(index);
}

bool TReportListView::SetActiveView(const QString& name) {
  for (int i = 0; i < int(views.size()); ++i) {
    if (views[i].name == name) {
      SetActiveView(i);
      return true;
    }
  }
  return false;
}

// Translates a column position to a field id; -1 stands for a position outside the columns.
int TReportListView::ColumnField(int column) const {
  if (activeView >= 0) {
    const auto& ids = views[activeView].fieldIds;
    return (column >= 0 && column < int(ids.size())) ? ids[column] : -1;
  }
  return (column >= 0 && column < int(fields.size())) ? fields[column].id : -1;
}

void TReportListView::SetColumnsResizable(bool value) {
  resizable = value;
  ApplyColumns();
}

// The pointer leads into fields, so it must not be kept across an AddField, which may move them.
const TReportListView::TField* TReportListView::FindField(int id) const {
  for (const auto& field : fields)
    if (field.id == id)
      return &field;
  return nullptr;
}

// Each call puts the columns back to their default widths, also those the user has dragged. A
// default of 0 or less means the header's own default size. In fit mode FitColumns decides
// instead.
void TReportListView::ApplyColumns() {
  if (fitWidth) {
    FitColumns();
    return;
  }
  const int columns = listModel->columnCount();
  for (int c = 0; c < columns; ++c) {
    const auto* field = FindField(ColumnField(c));
    const int width =
        (field && field->defaultWidth > 0) ? field->defaultWidth : header()->defaultSectionSize();
    header()->setSectionResizeMode(c, resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    header()->resizeSection(c, width);
  }
}

void TReportListView::SetColumnsFitWidth(bool fit) {
  if (fit == fitWidth)
    return;
  fitWidth = fit;
  setHorizontalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  ApplyColumns();
  // minimumSizeHint depends on fitWidth, so the surrounding layout has to ask for it again.
  updateGeometry();
}

int TReportListView::CellWidth(const QString& text) const {
  // The item's text margins on both sides, as the style draws them.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  // A text 40 pixels wide with a style margin of 2 needs 40 + 2 * 3 + 2 = 48 pixels.
  return fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
}

int TReportListView::CaptionWidth(int column) const {
  const auto* field = FindField(ColumnField(column));
  if (!field)
    return 0;
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
  return header()->fontMetrics().horizontalAdvance(field->caption) + 4 * margin;
}

// Many changes in a row lead to one fit: the zero timer fires once control is back in the event
// loop, and fitPending keeps further timers from being started.
void TReportListView::ScheduleFit() {
  if (!fitWidth)
    return;
  // Cleared even when a fit is already waiting, since a resize in between may have measured the
  // cells before this latest change.
  measured = false;
  if (fitPending)
    return;
  fitPending = true;
  QTimer::singleShot(0, this, [this] {
    fitPending = false;
    FitColumns();
  });
}

// Gives each column the width of its widest cell or its caption, then spreads spare room or shares
// out a shortage. During an update it does nothing; EndUpdate schedules the fit instead.
void TReportListView::FitColumns() {
  if (!fitWidth || updateDepth > 0)
    return;
  const int columns = listModel->columnCount();
  std::vector<int> floor(columns);
  if (!measured || int(wantedWidths.size()) != columns) {
    // The cells are measured again only after rows or columns changed, not at every resize.
    wantedWidths.assign(columns, 0);
    for (int c = 0; c < columns; ++c) {
      const int id = ColumnField(c);
      // Reads the text of every shown row for each column, which is the costly part and the reason
      // for keeping wantedWidths.
      for (void* row : listModel->rows)
        wantedWidths[c] = std::max(wantedWidths[c], CellWidth(CellText(row, id)));
    }
    measured = true;
  }
  std::vector<int> want(columns);
  int wanted = 0;
  for (int c = 0; c < columns; ++c) {
    floor[c] = CaptionWidth(c);
    want[c] = std::max(floor[c], wantedWidths[c]);
    wanted += want[c];
  }
  const int room = viewport()->width();
  std::vector<int> width = want;
  // With room to spare the last column takes it all: wanted widths 100 and 50 in 200 pixels become
  // 100 and 100. No columns also ends here, so the search for the maximum below never meets an
  // empty list.
  if (wanted <= room) {
    if (columns > 0)
      width[columns - 1] += room - wanted;
  } else {
    // Too narrow: the widest columns give up width first, down to a common cap (never below
    // their captions), so that short cells such as a year stay whole as long as possible.
    const auto capped = [&](int cap) {
      // The total never shrinks as the cap grows, which is what allows the binary search.
      int total = 0;
      for (int c = 0; c < columns; ++c)
        total += std::max(floor[c], std::min(want[c], cap));
      return total;
    };
    // Wanted widths 200, 180 and 40 with captions of 30 in 301 pixels: a cap of 130 gives 130 +
    // 130 + 40 = 300, while 131 gives 302. So low ends at 130, and the pixel left over makes the
    // first column 131.
    int low = 0, high = *std::max_element(want.begin(), want.end());
    while (low < high) { // the largest cap that still fits
      // Rounded up on purpose: with low 5 and high 6, rounding down would test 5 again and again
      // without end.
      const int mid = (low + high + 1) / 2;
      if (capped(mid) <= room)
        low = mid;
      else
        high = mid - 1;
    }
    for (int c = 0; c < columns; ++c)
      width[c] = std::max(floor[c], std::min(want[c], low));
    // The pixels the cap leaves over go to the first columns still cut.
    int left = room - capped(low);
    // One pass is enough, as a cap one higher would not have fitted: fewer pixels are left than
    // there are cut columns. If the captions alone exceed the room, left is negative and the
    // columns stay at caption width.
    for (int c = 0; c < columns && left > 0; ++c)
      if (width[c] < want[c]) {
        ++width[c];
        --left;
      }
  }
  for (int c = 0; c < columns; ++c) {
    header()->setSectionResizeMode(c, QHeaderView::Fixed);
    header()->resizeSection(c, width[c]);
  }
}

// In fit mode there is no horizontal scroll bar, so the least width must hold all captions. The
// vertical scroll bar is counted even while hidden, because it may appear later.
QSize TReportListView::minimumSizeHint() const {
  QSize hint = QTreeView::minimumSizeHint();
  if (!fitWidth)
    return hint;
  int captions = 0;
  for (int c = 0; c < listModel->columnCount(); ++c)
    captions += CaptionWidth(c);
  hint.setWidth(std::max(hint.width(),
                         captions + 2 * frameWidth() + verticalScrollBar()->sizeHint().width()));
  return hint;
}

void TReportListView::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  FitColumns();
}

bool TReportListView::viewportEvent(QEvent* event) {
  // The viewport narrows when the vertical scroll bar comes.
  if (event->type() == QEvent::Resize)
    FitColumns();
  return QTreeView::viewportEvent(event);
}

// Gives an empty text for a null row or while no cellText callback is set.
QString TReportListView::CellText(void* row, int fieldId) const {
  if (!row || !cellText)
    return QString();
  return cellText(row, fieldId);
}

// The first column that differs decides; 0 means equal in all shown columns, though hidden fields
// may differ. A compareFields callback replaces the text comparison for every column and must give
// a consistent order, as sorting and AddRow's search rely on it.
int TReportListView::CompareRows(void* a, void* b) const {
  const int columns = listModel->columnCount();
  for (int c = 0; c < columns; ++c) {
    const int id = ColumnField(c);
    const int r = compareFields ? compareFields(a, b, id)
                                : CompareTextAsciiNoCase(CellText(a, id), CellText(b, id));
    if (r != 0)
      return r;
  }
  return 0;
}

// Sorts listModel->rows in place, stable, so that equal rows keep the order they were added in.
void TReportListView::SortRows() {
  auto& rows = listModel->rows;
  if (rows.size() < 2)
    return;
  if (compareFields) {
    std::stable_sort(rows.begin(), rows.end(),
                     [this](void* a, void* b) { return CompareRows(a, b) < 0; });
    return;
  }
  // Comparing texts: read every sort key once instead of twice per comparison.
  const int columns = listModel->columnCount();
  // Keys stand in column order and the row pointer travels with them. For 1000 rows and three
  // columns the callback is asked 3000 times, however many comparisons the sort makes.
  struct TKeyed {
    std::vector<QByteArray> keys;
    void* row;
  };
  std::vector<TKeyed> keyed;
  keyed.reserve(rows.size());
  for (void* row : rows) {
    TKeyed k{{}, row};
    k.keys.reserve(columns);
    for (int c = 0; c < columns; ++c)
      k.keys.push_back(CellText(row, ColumnField(c)).toUtf8());
    keyed.push_back(std::move(k));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
    for (size_t c = 0; c < a.keys.size(); ++c) {
      const int r = CompareBytesAsciiNoCase(a.keys[c], b.keys[c]);
      if (r != 0)
        return r < 0;
    }
    return false;
  });
  for (size_t i = 0; i < keyed.size(); ++i)
    rows[i] = keyed[i].row;
}

// Also drops rows still pending and the row held by an open update, so that EndUpdate brings none
// of them back. The objects behind the pointers are not deleted.
void TReportListView::Clear() {
  listModel->pending.clear();
  listModel->RemoveAll();
  heldCurrent = nullptr;
  NoteCurrent();
}

// The row must stay alive until it is removed, as its texts are read through the pointer. Outside
// an update the binary search needs the rows to be in order already, so call Resort first if the
// data of shown rows has changed.
void TReportListView::AddRow(void* row) {
  if (!row)
    return;
  if (updateDepth > 0) {
    listModel->pending.push_back(row);
    return;
  }
  const auto& rows = listModel->rows;
  // After the last equal row, so that rows added one by one keep their order among equals.
  const auto at = std::upper_bound(rows.begin(), rows.end(), row,
                                   [this](void* a, void* b) { return CompareRows(a, b) < 0; });
  listModel->Insert(int(at - rows.begin()), row);
}

void TReportListView::RemoveRow(void* row) {
  auto& pending = listModel->pending;
  // A row may be removed within the same update that added it, before it was ever shown.
  pending.erase(std::remove(pending.begin(), pending.end(), row), pending.end());
  const int at = IndexOfRow(row);
  if (at >= 0 && at < int(listModel->rows.size()))
    listModel->Remove(at);
  if (heldCurrent == row)
    heldCurrent = nullptr;
  NoteCurrent();
}

// Updates may nest; only the outermost call remembers the current row and stops repainting.
void TReportListView::BeginUpdate() {
  if (updateDepth++ == 0) {
    heldCurrent = CurrentRow();
    setUpdatesEnabled(false);
  }
}

void TReportListView::EndUpdate() {
  // Inner calls only count down, and a call without a matching BeginUpdate is ignored.
  if (updateDepth == 0 || --updateDepth > 0)
    return;
  std::vector<void*> more;
  // Pending is emptied before Append announces the rows; otherwise a listener asking RowCount at
  // that moment would count them twice.
  more.swap(listModel->pending);
  listModel->Append(more);
  // The new rows stand at the end and the sort is stable, so they land after equal older ones,
  // just as AddRow places them. SortRows works on the model's own rows, the same list that the
  // unused parameter refers to.
  listModel->Reorder([this](std::vector<void*>&) { SortRows(); });
  // A row made current during the update wins over the one held from before it.
  if (heldCurrent && !CurrentRow())
    SetCurrentRow(heldCurrent);
  heldCurrent = nullptr;
  setUpdatesEnabled(true);
  ScheduleFit();
  NoteCurrent();
}

int TReportListView::RowCount() const {
  return int(listModel->rows.size() + listModel->pending.size());
}

// Pending rows count on after the shown ones: with five shown and two pending, index 6 is the
// second pending row. Such positions hold only until EndUpdate sorts.
void* TReportListView::RowAt(int index) const {
  const int shown = int(listModel->rows.size());
  if (index < 0)
    return nullptr;
  if (index < shown)
    return listModel->rows[index];
  index -= shown;
  return index < int(listModel->pending.size()) ? listModel->pending[index] : nullptr;
}

int TReportListView::IndexOfRow(void* row) const {
  if (!row)
    return -1;
  for (int i = 0; i < RowCount(); ++i)
    if (RowAt(i) == row)
      return i;
  return -1;
}

// The range check covers moments when the rows are changing and Qt's index no longer matches one
// of them.
void* TReportListView::CurrentRow() const {
  const QModelIndex index = currentIndex();
  if (!index.isValid() || index.row() >= int(listModel->rows.size()))
    return nullptr;
  return listModel->rows[index.row()];
}

int TReportListView::CurrentIndex() const {
  return CurrentRow() ? currentIndex().row() : -1;
}

// Looks through the shown rows only; null, or a row still pending, leaves nothing current.
void TReportListView::SetCurrentRow(void* row) {
  int at = -1;
  for (int i = 0; row && i < int(listModel->rows.size()); ++i)
    if (listModel->rows[i] == row) {
      at = i;
      break;
    }
  if (at < 0) {
    // Qt keeps the selection and the current index apart, so both are cleared.
    selectionModel()->clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
  } else {
    const QModelIndex index = listModel->index(at, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
  }
  NoteCurrent();
}

// Repaints the cells without moving rows; when a changed value is part of the sort keys, Resort is
// needed.
void TReportListView::Refresh() {
  listModel->AllChanged();
  viewport()->update();
}

void TReportListView::Resort() {
  if (updateDepth > 0)
    return; // EndUpdate sorts anyway
  listModel->Reorder([this](std::vector<void*>&) { SortRows(); });
  if (const QModelIndex index = currentIndex(); index.isValid())
    scrollTo(index);
}

// Moving to another row by key counts as a click on it. The rows before and after Qt's handling
// are compared, so a Down key on the last row emits nothing.
void TReportListView::keyPressEvent(QKeyEvent* event) {
  void* before = CurrentRow();
  QTreeView::keyPressEvent(event);
  void* after = CurrentRow();
  if (after && after != before)
    emit rowClicked(after);
}

void TReportListView::focusInEvent(QFocusEvent* event) {
  // Qt makes the first row current when a view without a current one gets the focus. That is
  // undone here, so tabbing into the list chooses nothing.
  const bool hadCurrent = currentIndex().isValid();
  QTreeView::focusInEvent(event);
  if (!hadCurrent && currentIndex().isValid())
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
  NoteCurrent();
}

// May be called as often as wanted. A sort that only moves the current row leaves its pointer the
// same and emits nothing. lastCurrent is set before the signal, so a listener that leads back here
// does not cause a second one for the same row.
void TReportListView::NoteCurrent() {
  void* now = CurrentRow();
  if (now != lastCurrent) {
    lastCurrent = now;
    emit currentRowChanged(now);
  }
}
