#include "widgets/TSlideContainer.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void FlushDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Notes whether a widget was sent a close request (which would run its close query).
class TEventFilterProbe : public QObject {
public:
  TEventFilterProbe(bool* closeSeen, QObject* parent) : QObject(parent), seen(closeSeen) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close)
      *seen = true;
    return false;
  }

private:
  bool* seen;
};

class SlideTest : public ::testing::Test {
protected:
  void SetUp() override {
    container.resize(667, 450);
    container.SetAnimationEnabled(false);
    container.show();
  }
  TSlideContainer container;
};

TEST_F(SlideTest, ShowingAChildFreesThePreviousOneWithoutAskingIt) {
  // Children come in as windows of their own (here dialogs) and become borderless parts.
  auto* first = new QDialog;
  QPointer<QDialog> firstAlive(first);
  container.ShowChild(first);
  EXPECT_EQ(container.CurrentChild(), first);
  EXPECT_FALSE(first->isWindow());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->geometry(), container.rect());

  bool asked = false;
  first->installEventFilter(new TEventFilterProbe(&asked, first));
  auto* second = new QDialog;
  container.ShowChild(second);
  EXPECT_EQ(container.CurrentChild(), second);
  EXPECT_FALSE(first->isVisible()) << "the old child is gone from sight at once";
  FlushDeletes();
  EXPECT_TRUE(firstAlive.isNull()) << "the old child is freed";
  EXPECT_FALSE(asked) << "it was not asked whether it may close";
  EXPECT_TRUE(second->isVisible());

  container.resize(500, 300);
  EXPECT_EQ(second->geometry(), container.rect()) << "the child fills the container";
}

TEST_F(SlideTest, CloseChildLeavesTheContainerEmpty) {
  QSignalSpy changed(&container, &TSlideContainer::childChanged);
  QPointer<QWidget> child(new QWidget);
  container.ShowChild(child);
  container.CloseChild();
  EXPECT_EQ(container.CurrentChild(), nullptr);
  FlushDeletes();
  EXPECT_TRUE(child.isNull());
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed[1][0].value<QWidget*>(), nullptr);
  container.CloseChild(); // nothing to close: no harm
}

TEST_F(SlideTest, AChildMayReplaceItselfFromItsOwnButton) {
  auto* first = new QWidget;
  auto* button = new QPushButton("&Close", first);
  QPointer<QWidget> next;
  QObject::connect(button, &QPushButton::clicked, [&] {
    next = new QWidget;
    container.ShowChild(next);
    button->setText("still here"); // the handler carries on after the swap
  });
  container.ShowChild(first);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(container.CurrentChild(), next.data());
  FlushDeletes();
  EXPECT_EQ(container.CurrentChild(), next.data());
}

TEST_F(SlideTest, TransitionIsOverWhenShowChildReturns) {
  container.SetAnimationEnabled(true);
  ASSERT_EQ(container.Duration(), 600);
  auto* child = new QWidget;
  QElapsedTimer timer;
  timer.start();
  container.ShowChild(child);
  EXPECT_GE(timer.elapsed(), 500);
  EXPECT_EQ(child->geometry(), container.rect());
  EXPECT_TRUE(child->isVisible());
}

} // namespace
