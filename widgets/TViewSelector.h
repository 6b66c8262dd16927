// The "View By" drop-down of a list view: lists the titles of the view's named views in order;
// picking a title makes that view active, and the selector follows when the view is switched
// from elsewhere.
#pragma once

#include <QComboBox>
#include <QPointer>

class TReportListView;

class TViewSelector : public QComboBox {
  Q_OBJECT

public:
  explicit TViewSelector(QWidget* parent = nullptr);
  // Attaches to a list view (nullptr detaches); the list is rebuilt from the view's titles.
  void SetListView(TReportListView* view);
  TReportListView* ListView() const { return view; }

private:
  void Rebuild();
  void FollowView(int index);

  QPointer<TReportListView> view;
  QMetaObject::Connection viewsConnection, activeConnection;
};
