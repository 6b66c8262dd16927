// A list box whose rows are asked for only when they are painted: the caller sets the number of
// rows and supplies each row's text through a callback. A "\t" in a row text (and in the optional
// header line above the rows) moves on to the next tab stop, given in pixels from the left edge.
// Without a header it is a plain virtual list of texts.
#pragma once

#include <QListView>
#include <QStringList>
#include <functional>
#include <vector>

class TTabListModel;
class TTabListHeader;

class TTabListBox : public QListView {
  Q_OBJECT

public:
  using TItemText = std::function<QString(int row)>;

  explicit TTabListBox(QWidget* parent = nullptr);
  ~TTabListBox() override;

  // The header line, columns separated by "\t"; empty hides the header.
  void SetHeader(const QString& text);
  QString Header() const { return headerText; }
  void SetTabStops(std::vector<int> stopsInPixels);
  const std::vector<int>& TabStops() const { return tabStops; }
  void SetRowHeight(int pixels); // 0: the font's line height
  int RowHeight() const;

  void SetItemText(TItemText callback);
  QString ItemText(int row) const; // what the callback gives (empty when out of range)
  // Sets the number of rows; every row is asked for again when painted. The selected row stays
  // selected when it still exists, so a row may be selected before or after the count is set.
  void SetItemCount(int count);
  int ItemCount() const;
  // Repaints every visible row (after the caller changed what the callback returns).
  void Repaint();

  int ItemIndex() const; // -1 when no row is selected
  void SetItemIndex(int row);

  // Holds the list from repainting and ignores clicks while it is reloaded; calls nest.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return updateDepth > 0; }

  // The x position where text after a "\t" at position x starts.
  int NextTabStop(int x) const;
  // The width a row text takes, margins and tab stops included.
  int TextWidth(const QString& text) const;
  // A row wider than the list makes the list scroll sideways, and shows its whole text as a tip.
  // For lists of a few rows: every row is asked for whenever the rows change, to measure them.
  void SetWideRowsScroll(bool scroll);
  // With wide rows: a tab stop given is where its column starts at the least; it moves right as far
  // as the widest text of the column before it (the header's included) needs, so that every column
  // starts at one place in every row and under its caption. TabStops() tells where they are.
  void SetColumnsFitTexts(bool fit);

signals:
  // The user clicked a row or moved the selection with the keyboard.
  void itemClicked(int row);

protected:
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  friend class TTabListHeader;
  friend class TTabListDelegate;
  friend class TTabListModel;
  void ApplySelection();
  void LayoutHeader();
  void MeasureRows();
  void FitStops(const QStringList& texts);

  TTabListModel* listModel = nullptr;
  TTabListHeader* header = nullptr;
  TItemText itemText;
  QString headerText;
  std::vector<int> givenStops;
  std::vector<int> tabStops; // as given, or moved for the texts (SetColumnsFitTexts)
  bool fitTexts = false;
  int rowHeight = 0;
  bool wideRows = false;
  int contentWidth = 0; // of the widest row (or the header line), with wideRows
  int selected = -1;
  int updateDepth = 0;
};
