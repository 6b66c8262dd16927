/*
 * Shows rows by number and asks the caller's callback for a text when one is needed, so the model
 * holds just a row count. Painting, measuring and the caption line step through the same tab
 * stops, which keeps captions above their columns. The list box owns the state its model, delegate
 * and header read: the stops, the widest row and the callback. A new row count resets the model,
 * measures the rows and then puts the remembered selection back, because the reset drops it.
 * Clicks and keyboard moves are reported through itemClicked; a selection set from code is not.
 */
#include "widgets/TTabListBox.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {
constexpr int kTextMargin = 3; // left padding of row and header texts

// Draws a text whose "\t" characters move on to the list box's tab stops; x is relative to rect.
void DrawTabbedText(QPainter* painter, const QRect& rect, const QString& text,
                    const TTabListBox* box) {
  const QStringList parts = text.split(QLatin1Char('\t'));
  int x = kTextMargin;
  for (int i = 0; i < parts.size(); ++i) {
    if (i > 0)
      x = box->NextTabStop(x);
    // Later parts start further right still, so nothing more of this text can show.
    if (x >= rect.width())
      break;
    const QRect cell(rect.left() + x, rect.top(), rect.width() - x, rect.height());
    painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
    x += painter->fontMetrics().horizontalAdvance(parts[i]);
  }
}
} // namespace

class TTabListModel : public QAbstractListModel {
public:
  explicit TTabListModel(TTabListBox* owner) : QAbstractListModel(owner), box(owner) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : count;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid())
      return {};
    if (role == Qt::ToolTipRole) {
      // A row wider than the list shows its whole text as a tip; other rows leave the list's hint.
      if (!box->wideRows)
        return {};
      // ItemText runs the caller's callback, so a tip costs another call for the row.
      const QString text = box->ItemText(index.row());
      if (box->TextWidth(text) <= box->viewport()->width())
        return {};
      QStringList parts = text.split(QLatin1Char('\t'));
      // Two tabs in a row leave an empty part, which would show up as a double gap in the joined
      // tip.
      parts.removeAll(QString());
      return parts.join(QStringLiteral("   "));
    }
    if (role != Qt::DisplayRole)
      return {};
    return box->ItemText(index.row());
  }
  // The reset also empties the view's selection and current row. The list box's callers therefore
  // run ApplySelection afterwards, even when the count is unchanged.
  void SetCount(int value) {
    beginResetModel();
    count = std::max(0, value);
    endResetModel();
  }
  int count = 0;

private:
  TTabListBox* box;
};

class TTabListDelegate : public QStyledItemDelegate {
public:
  explicit TTabListDelegate(TTabListBox* owner) : QStyledItemDelegate(owner), box(owner) {}
  // contentWidth is 0 unless wide rows scroll, and then the row is simply as wide as the option's
  // rectangle.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // As wide as the widest row: a longer row than the list scrolls sideways instead of being cut.
    return QSize(std::max(option.rect.width(), box->contentWidth), box->RowHeight());
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The style draws the background, selection and focus from opt. With the text left in, it
    // would draw the raw string as well, beneath the tabbed one.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(
        opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                          selected ? QPalette::HighlightedText : QPalette::Text));
    DrawTabbedText(painter, opt.rect, text, box);
    painter->restore();
  }

private:
  TTabListBox* box;
};

class TTabListHeader : public QWidget {
public:
  explicit TTabListHeader(TTabListBox* owner) : QWidget(owner), box(owner) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionHeader opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.position = QStyleOptionHeader::OnlyOneSection;
    opt.orientation = Qt::Horizontal;
    style()->drawControl(QStyle::CE_HeaderSection, &opt, &painter, this);
    painter.setPen(palette().color(QPalette::ButtonText));
    // The captions move with the rows when the list is scrolled sideways.
    const int offset = box->horizontalOffset();
    // The line starts offset pixels left of the widget and is widened to match, since
    // DrawTabbedText stops at the rectangle's width. With a width of 200, an offset of 50 and a
    // contentWidth of 240, it runs from -50 for 250 pixels and so reaches the right edge.
    const QRect line(-offset, 0, std::max(width() + offset, box->contentWidth), height());
    DrawTabbedText(&painter, line, box->Header(), box);
  }

private:
  TTabListBox* box;
};

TTabListBox::TTabListBox(QWidget* parent) : QListView(parent) {
  listModel = new TTabListModel(this);
  setModel(listModel);
  setItemDelegate(new TTabListDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  header = new TTabListHeader(this);
  header->hide();
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, header, [this] { header->update(); });

  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    if (index.isValid() && updateDepth == 0)
      emit itemClicked(index.row());
  });
  // Remembers the row the user moves to. An invalid current row is ignored, so losing the current
  // index does not erase the remembered one.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current, const QModelIndex&) {
            if (current.isValid())
              selected = current.row();
          });
}

TTabListBox::~TTabListBox() = default;

void TTabListBox::SetHeader(const QString& text) {
  headerText = text;
  header->setVisible(!text.isEmpty());
  LayoutHeader();
  MeasureRows();
  header->update();
}

void TTabListBox::SetTabStops(std::vector<int> stops) {
  // NextTabStop returns the first stop beyond x, which is the nearest one only while the stops
  // ascend.
  std::sort(stops.begin(), stops.end());
  // Kept apart from tabStops because FitStops moves those and has to start from the caller's
  // positions each time.
  givenStops = stops;
  tabStops = std::move(stops);
  MeasureRows();
  header->update();
  viewport()->update();
}

void TTabListBox::SetRowHeight(int pixels) {
  rowHeight = std::max(0, pixels);
  // Uniform sizes are measured once; a reset makes the view measure again.
  listModel->SetCount(listModel->count);
  ApplySelection();
}

int TTabListBox::RowHeight() const {
  // Never smaller than the font, or the texts would be cut.
  return std::max(rowHeight, fontMetrics().height() + 2);
}

// The stop must lie strictly beyond x: with stops 50 and 120, x = 50 gives 120. Past the last stop
// with an average character of 6 pixels, the step is 48 and x = 130 gives (130 / 48 + 1) * 48 =
// 144.
int TTabListBox::NextTabStop(int x) const {
  for (int stop : tabStops)
    if (stop > x)
      return stop;
  // Past the last stop: every eight average characters.
  const int step = std::max(1, 8 * fontMetrics().averageCharWidth());
  return (x / step + 1) * step;
}

void TTabListBox::SetItemText(TItemText callback) {
  itemText = std::move(callback);
  Repaint();
}

// Measures in the order of DrawTabbedText and adds a right margin. With one stop at 100 and parts
// 12 and 14 pixels wide, x goes 3, 15, 100, 114, and the result is 117.
int TTabListBox::TextWidth(const QString& text) const {
  const QStringList parts = text.split(QLatin1Char('\t'));
  int x = kTextMargin;
  for (int i = 0; i < parts.size(); ++i) {
    if (i > 0)
      x = NextTabStop(x);
    x += fontMetrics().horizontalAdvance(parts[i]);
  }
  return x + kTextMargin;
}

void TTabListBox::SetWideRowsScroll(bool scroll) {
  wideRows = scroll;
  setHorizontalScrollBarPolicy(scroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  MeasureRows();
}

void TTabListBox::SetColumnsFitTexts(bool fit) {
  fitTexts = fit;
  // Needed here because MeasureRows returns before FitStops when wide rows are off or an update is
  // open.
  if (!fit)
    tabStops = givenStops;
  MeasureRows();
  header->update();
  viewport()->update();
}

// Places each stop after the widest part before it, never left of where the caller put it. Given
// stops 50 and 100, widths 70 and 20 and a gap of 12, the first becomes max(50, 3 + 70 + 12) = 85
// and the second max(100, 85 + 20 + 12) = 117. Parts after the last stop are not measured, as no
// stop depends on them.
void TTabListBox::FitStops(const QStringList& texts) {
  tabStops = givenStops;
  if (!fitTexts)
    return;
  // The widest part of each column that a stop follows.
  std::vector<int> widths(givenStops.size(), 0);
  for (const QString& text : texts) {
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(widths.size()); ++i)
      widths[size_t(i)] = std::max(widths[size_t(i)], fontMetrics().horizontalAdvance(parts[i]));
  }
  const int gap = 2 * fontMetrics().averageCharWidth();
  int start = kTextMargin;
  for (size_t i = 0; i < tabStops.size(); ++i) {
    tabStops[i] = std::max(givenStops[i], start + widths[i] + gap);
    start = tabStops[i];
  }
}

// Fits the stops first and measures the widths second, because TextWidth depends on the stops. It
// calls the callback for each row, whether visible or not.
void TTabListBox::MeasureRows() {
  if (!wideRows) {
    contentWidth = 0;
    return;
  }
  if (updateDepth > 0)
    return; // measured when the reload ends
  QStringList texts;
  if (!headerText.isEmpty())
    texts << headerText;
  for (int row = 0; row < listModel->count; ++row)
    texts << ItemText(row);
  const std::vector<int> before = tabStops;
  FitStops(texts);
  if (tabStops != before) {
    header->update();
    viewport()->update();
  }
  int widest = 0;
  for (const QString& text : texts)
    widest = std::max(widest, TextWidth(text));
  if (widest == contentWidth)
    return;
  contentWidth = widest;
  // The rows' size is measured once for all; a new layout measures it again.
  scheduleDelayedItemsLayout();
}

QString TTabListBox::ItemText(int row) const {
  if (!itemText || row < 0 || row >= listModel->count)
    return QString();
  return itemText(row);
}

// The count goes in before measuring, since ItemText answers with an empty string for rows beyond
// it. A remembered row survives if the new count includes it: row 5 is kept with 10 rows and
// becomes -1 with 3.
void TTabListBox::SetItemCount(int count) {
  const int keep = selected;
  listModel->SetCount(count);
  MeasureRows();
  selected = (keep >= 0 && keep < listModel->count) ? keep : -1;
  ApplySelection();
}

int TTabListBox::ItemCount() const {
  return listModel->count;
}

void TTabListBox::Repaint() {
  MeasureRows();
  viewport()->update();
  header->update();
}

int TTabListBox::ItemIndex() const {
  return (selected >= 0 && selected < listModel->count) ? selected : -1;
}

// A row beyond the current count is remembered but not selected; ItemIndex gives -1 until
// SetItemCount brings enough rows.
void TTabListBox::SetItemIndex(int row) {
  selected = row < 0 ? -1 : row;
  ApplySelection();
}

void TTabListBox::ApplySelection() {
  const int row = ItemIndex();
  const int keep = selected; // kept even when the rows are not there yet
  if (row < 0) {
    selectionModel()->clearSelection();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
  } else {
    const QModelIndex index = listModel->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
  }
  selected = keep;
}

// Only the outermost call switches painting off, and only its matching EndUpdate switches it on
// again.
void TTabListBox::BeginUpdate() {
  if (updateDepth++ == 0)
    setUpdatesEnabled(false);
}

void TTabListBox::EndUpdate() {
  // An EndUpdate without a BeginUpdate does nothing, so the depth cannot go negative.
  if (updateDepth == 0 || --updateDepth > 0)
    return;
  setUpdatesEnabled(true);
  // Runs with the depth back at 0; otherwise MeasureRows would skip the measuring that was put off
  // during the update.
  Repaint();
}

bool TTabListBox::viewportEvent(QEvent* event) {
  switch (event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
    if (updateDepth > 0)
      return true; // swallowed: the rows under the mouse are being replaced
    break;
  default:
    break;
  }
  return QListView::viewportEvent(event);
}

// The base class moves the current row, and the currentRowChanged handler updates selected during
// that call. Comparing before and after therefore reports real moves only: a key that leaves the
// row where it is emits nothing.
void TTabListBox::keyPressEvent(QKeyEvent* event) {
  if (updateDepth > 0) {
    event->ignore();
    return;
  }
  const int before = ItemIndex();
  QListView::keyPressEvent(event);
  const int after = ItemIndex();
  if (after >= 0 && after != before)
    emit itemClicked(after);
}

void TTabListBox::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  LayoutHeader();
}

// The viewport's top margin reserves the strip that the header widget covers, so the rows begin
// below it. Without a header text both are 0 pixels high.
void TTabListBox::LayoutHeader() {
  const int height = headerText.isEmpty() ? 0 : fontMetrics().height() + 6;
  setViewportMargins(0, height, 0, 0);
  const QRect area = contentsRect();
  header->setGeometry(area.left(), area.top(), area.width(), height);
}
