#include "widgets/TViewSelector.h"

#include "widgets/TReportListView.h"
#include "widgets/guardedConnect.h"

#include <QSignalBlocker>

TViewSelector::TViewSelector(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // Only the user's pick switches the view; following the view must not switch it back.
  // Switching re-sorts the rows with the window's own comparison, which may raise an error.
  ConnectGuarded(this, &QComboBox::activated, this, [this](int index) {
    if (view)
      view->SetActiveView(index);
  });
}

void TViewSelector::SetListView(TReportListView* listView) {
  disconnect(viewsConnection);
  disconnect(activeConnection);
  view = listView;
  if (view) {
    viewsConnection = connect(view, &TReportListView::viewsChanged, this, &TViewSelector::Rebuild);
    activeConnection =
        connect(view, &TReportListView::activeViewChanged, this, &TViewSelector::FollowView);
  }
  Rebuild();
}

void TViewSelector::Rebuild() {
  const QSignalBlocker blocker(this);
  clear();
  if (!view)
    return;
  for (int i = 0; i < view->ViewCount(); ++i)
    addItem(view->ViewTitle(i));
  setCurrentIndex(view->ActiveViewIndex());
}

void TViewSelector::FollowView(int index) {
  const QSignalBlocker blocker(this);
  setCurrentIndex(index);
}
