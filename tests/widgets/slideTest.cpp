#include "widgets/TSlideContainer.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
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

// The transition runs on the program's own loop: ShowChild returns at once, the new child takes
// input while it grows, and the one before stays underneath, disabled, until it is covered.
TEST_F(SlideTest, TheTransitionRunsOnTheMainLoopAndHoldsNoInputBack) {
  auto* first = new QWidget;
  container.ShowChild(first);
  QPointer<QWidget> firstAlive(first);
  container.SetAnimationEnabled(true);
  container.SetDuration(5000);

  auto* second = new QWidget;
  auto* edit = new QLineEdit(second);
  container.ShowChild(second);
  EXPECT_EQ(container.CurrentChild(), second);
  // Five seconds long, the transition is still under way: ShowChild did not wait for it.
  EXPECT_TRUE(container.Transitioning()) << "ShowChild waited for the transition";
  EXPECT_NE(second->geometry(), container.rect());
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isEnabled()) << "the covered child takes no input";

  edit->setFocus();
  QTest::keyClicks(edit, "typed");
  EXPECT_EQ(edit->text(), "typed");

  // Resized meanwhile, the child still ends filling the container.
  container.SetDuration(200);
  container.resize(600, 400);
  ASSERT_TRUE(container.Transitioning());
  auto* third = new QWidget;
  container.ShowChild(third); // cuts the running transition short
  EXPECT_EQ(second->geometry(), container.rect());
  FlushDeletes();
  EXPECT_TRUE(firstAlive.isNull()) << "freed once its successor was in place";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !container.Transitioning(); }, 5000));
  EXPECT_EQ(third->geometry(), container.rect());
  EXPECT_TRUE(third->isVisible());
}

// A child closed or freed while it is still growing is never touched again, and the child it was
// covering goes too.
TEST_F(SlideTest, AChildGoneDuringTheTransitionIsNeverTouched) {
  for (bool freedDirectly : {false, true}) {
    SCOPED_TRACE(freedDirectly ? "freed directly" : "closed");
    container.SetAnimationEnabled(false);
    QPointer<QWidget> under(new QWidget);
    container.ShowChild(under);
    container.SetAnimationEnabled(true);
    container.SetDuration(300);
    QPointer<QWidget> growing(new QWidget);
    container.ShowChild(growing);
    QTest::qWait(50);
    ASSERT_TRUE(container.Transitioning());
    if (freedDirectly)
      delete growing.data();
    else
      container.CloseChild();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !container.Transitioning(); }, 5000));
    FlushDeletes();
    EXPECT_TRUE(growing.isNull());
    EXPECT_EQ(container.CurrentChild(), nullptr);
    EXPECT_TRUE(under.isNull());
    container.CloseChild();
    FlushDeletes();
  }
}

// The container asks for what its child needs, or would like, as far as the room it can have
// goes; what the child needs beyond the container is scrolled.
TEST_F(SlideTest, TheChildAsksForNoMoreThanTheLargestSizeAndIsScrolledBeyondIt) {
  struct TCase {
    QSize need, wish, largest;
    QSize hint;      // the container's minimum size hint
    bool wide, tall; // the scroll bars shown in a container of 667 by 450
  };
  const TCase cases[] = {
      {{300, 200}, {}, {}, {300, 200}, false, false},
      {{300, 200}, {900, 700}, {}, {900, 700}, true, true},
      {{300, 200}, {900, 700}, {800, 400}, {800, 400}, true, false},
      {{300, 200}, {600, 400}, {800, 440}, {600, 400}, false, false},
      {{1000, 300}, {}, {800, 440}, {800, 300}, true, false},
      {{1000, 300}, {}, {}, {1000, 300}, true, false},
      {{600, 449}, {}, {}, {600, 449}, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.need.width() << "x" << c.need.height() << " wish "
                                    << c.wish.width() << " largest " << c.largest.width());
    container.SetLargestSize(c.largest);
    auto* child = new QWidget;
    child->setMinimumSize(c.need);
    if (c.wish.isValid())
      child->setProperty(TSlideContainer::kWantedSizeProperty, c.wish);
    container.ShowChild(child);
    EXPECT_EQ(container.minimumSizeHint(), c.hint);
    EXPECT_EQ(container.HorizontalScrollBar()->isVisible(), c.wide);
    EXPECT_EQ(container.VerticalScrollBar()->isVisible(), c.tall);
    if (!c.wide && !c.tall) {
      EXPECT_EQ(child->geometry(), container.rect());
      continue;
    }
    // Scrolled to the far end, the child's far edge is at the edge of what is seen.
    container.HorizontalScrollBar()->setValue(container.HorizontalScrollBar()->maximum());
    container.VerticalScrollBar()->setValue(container.VerticalScrollBar()->maximum());
    const int seenRight = c.tall ? container.VerticalScrollBar()->x() : container.width();
    const int seenBottom = c.wide ? container.HorizontalScrollBar()->y() : container.height();
    EXPECT_EQ(child->geometry().right() + 1, seenRight);
    EXPECT_EQ(child->geometry().bottom() + 1, seenBottom);
    EXPECT_GE(child->width(), c.need.width());
    EXPECT_GE(child->height(), c.need.height());
  }
  // A child that fits again leaves no bar behind.
  container.ShowChild(new QWidget);
  EXPECT_FALSE(container.HorizontalScrollBar()->isVisible());
  EXPECT_FALSE(container.VerticalScrollBar()->isVisible());
  EXPECT_EQ(container.CurrentChild()->geometry(), container.rect());
}

// Alt and a letter presses the current child's button that underlines it, before a menu of the
// window with the same letter; a letter that only the menu bar underlines opens its menu.
TEST(SlideAccelerators, TheChildsButtonComesBeforeAMenuWithTheSameLetter) {
  QMainWindow main;
  main.menuBar()->addMenu("&Reports")->addAction("&Fuel");
  QMenu* tools = main.menuBar()->addMenu("&Tools");
  tools->addAction("&Pack Tables");
  auto* container = new TSlideContainer;
  container->SetAnimationEnabled(false);
  main.setCentralWidget(container);
  main.resize(667, 510);
  main.show();
  QApplication::setActiveWindow(&main);

  auto* child = new QWidget;
  auto* layout = new QVBoxLayout(child);
  auto* field = new QLineEdit;
  auto* restore = new QPushButton("&Restore");
  auto* hidden = new QPushButton("&Tidy"); // not on the screen: claims nothing
  layout->addWidget(field);
  layout->addWidget(restore);
  layout->addWidget(hidden);
  hidden->hide();
  int restores = 0, tidies = 0;
  QObject::connect(restore, &QPushButton::clicked, [&] { ++restores; });
  QObject::connect(hidden, &QPushButton::clicked, [&] { ++tidies; });
  container->ShowChild(child);
  field->setFocus();
  QCoreApplication::processEvents();

  QTest::keyClick(field, Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  QTest::keyClick(field, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(tidies, 0);
  EXPECT_EQ(QApplication::activePopupWidget(), tools);
  tools->close();
}

} // namespace
