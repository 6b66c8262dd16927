#include "widgets/TRovantaApplication.h"
#include "common/scriptedDialogs.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The tests that let an error run out of a plain handler go through Qt's event dispatch, whose
// frames are built without unwinding clean-up: what those frames held is lost, by Qt's design.
// The program's own handlers are connected guarded and never do this; only these tests of the
// last-resort catch do, so the leak checker ignores what they allocate.
struct TUnwindsThroughQt {
#ifdef __SANITIZE_ADDRESS__
  TUnwindsThroughQt() {
    __lsan_disable();
  }
  ~TUnwindsThroughQt() {
    __lsan_enable();
  }
#else
  TUnwindsThroughQt() {}
  ~TUnwindsThroughQt() {}
#endif
};

// A small window: a field the user has typed into and a button whose action fails half-way.
struct TFailingWindow {
  QWidget window;
  QLineEdit* edit = new QLineEdit(&window);
  QPushButton* button = new QPushButton("&Save", &window);
  int completed = 0;

  TFailingWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(button);
    edit->setText(QString::fromUtf8("Müller"));
    window.show();
  }
};

TEST(DefaultErrorHandler, ErrorFromSlotIsShownAndActionAbandoned) {
  TUnwindsThroughQt unwinds;
  TScriptedDialogs dialogs;
  TFailingWindow w;
  bool fail = true;
  QObject::connect(w.button, &QPushButton::clicked, [&] {
    if (fail)
      throw std::runtime_error("You must enter the Number of Gallons – ü");
    ++w.completed;
  });

  QTest::mouseClick(w.button, Qt::LeftButton);

  EXPECT_EQ(dialogs.Errors(),
            QStringList{QString::fromUtf8("You must enter the Number of Gallons – ü")});
  EXPECT_EQ(w.edit->text(), QString::fromUtf8("Müller"));
  EXPECT_EQ(w.completed, 0);
  EXPECT_FALSE(w.button->isDown());

  // The program goes on: the next attempt runs normally.
  fail = false;
  QTest::mouseClick(w.button, Qt::LeftButton);
  EXPECT_EQ(w.completed, 1);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST(DefaultErrorHandler, ErrorFromKeyHandlerLeavesTextUnchanged) {
  TUnwindsThroughQt unwinds;
  TScriptedDialogs dialogs;
  TFailingWindow w;
  QObject::connect(w.edit, &QLineEdit::returnPressed,
                   [] { throw std::logic_error("Invalid date"); });
  w.edit->setFocus();
  QTest::keyClick(w.edit, Qt::Key_Return);
  EXPECT_EQ(dialogs.Errors(), QStringList{"Invalid date"});
  EXPECT_EQ(w.edit->text(), QString::fromUtf8("Müller"));
}

TEST(DefaultErrorHandler, ErrorThatIsNoStdExceptionIsStillCaught) {
  TUnwindsThroughQt unwinds;
  TScriptedDialogs dialogs;
  TFailingWindow w;
  QObject::connect(w.button, &QPushButton::clicked, [] { throw 42; });
  QTest::mouseClick(w.button, Qt::LeftButton);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST(RunGuarded, ShowsTheErrorAndAnswersWhetherTheActionRanThrough) {
  TScriptedDialogs dialogs;
  EXPECT_TRUE(RunGuarded([] {}));
  EXPECT_TRUE(dialogs.Errors().isEmpty());
  EXPECT_FALSE(RunGuarded([] { throw std::runtime_error("Data Files not found"); }));
  EXPECT_EQ(dialogs.Errors(), QStringList{"Data Files not found"});
}

} // namespace

int main(int argc, char** argv) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  TRovantaApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
