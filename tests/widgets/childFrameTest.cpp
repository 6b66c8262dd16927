/*
 * Shows windows holding a child frame or a button column and compares the geometry, colours and
 * object names that result with exact values. Each case builds a fresh window, hands it to the
 * frame or column, adds the content and calls LayOut before it reads a position, because geometry
 * is not settled until the layouts have run. Strip, band and body rectangles are worked out from
 * TTitleStrip::kHeight and the window size given to LayOut, so the three must add up to the full
 * height.
 */
#include "widgets/TChildFrame.h"

#include "widgets/TTitleStrip.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The window as the container shows it: laid out at a size and painted.
void LayOut(QWidget& window, QSize size) {
  window.resize(size);
  window.show();
  // Handles the pending show, resize and layout events now, so that geometry() read afterwards is
  // the settled one.
  QApplication::processEvents();
}

} // namespace

// Where the strip, the body and the bottom band stand, and which face the window wears.
TEST(ChildFrameTest, StripBodyAndBandShareTheWindowWithoutGaps) {
  struct TCase {
    const char* what;
    TChildFrame::TOptions options;
    bool pale;
  };
  const TCase cases[] = {
      {"record look", {.caption = QStringLiteral("Fuel")}, true},
      {"maintenance strip name",
       {.caption = QStringLiteral("Pack Tables"), .stripName = QStringLiteral("lblTitle")},
       true},
      {"report look",
       {.caption = QStringLiteral("Vehicle Fuel Reports"),
        .stripName = QStringLiteral("TitleBand"),
        .face = TChildFrame::TFace::Style,
        .bottomBand = true},
       false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window;
    // Read before the frame exists, since the frame may change the window's palette; the report
    // look must leave this colour as it was.
    const QColor styleFace = window.palette().color(QPalette::Window);
    TChildFrame frame(&window, c.options);
    auto* body = new QWidget(&window);
    frame.SetBody(body);
    LayOut(window, QSize(500, 300));

    TTitleStrip* strip = frame.Strip();
    // Ends the whole test, not just this case, because the lines below dereference the strip.
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->objectName(), c.options.stripName);
    EXPECT_EQ(strip->Caption(), c.options.caption);
    EXPECT_EQ(window.findChild<TTitleStrip*>(c.options.stripName), strip);
    EXPECT_EQ(strip->geometry(), QRect(0, 0, 500, TTitleStrip::kHeight));

    auto* band = window.findChild<TTitleStrip*>(QStringLiteral("BottomBand"));
    EXPECT_EQ(band != nullptr, c.options.bottomBand);
    // Zero without a band lets one body formula serve both looks: 300 less one kHeight, or less
    // two when the band is there.
    const int bandHeight = band ? TTitleStrip::kHeight : 0;
    if (band) {
      EXPECT_EQ(band->geometry(), QRect(0, 300 - bandHeight, 500, bandHeight));
      EXPECT_TRUE(band->Caption().isEmpty());
    }
    EXPECT_EQ(body->geometry(),
              QRect(0, TTitleStrip::kHeight, 500, 300 - TTitleStrip::kHeight - bandHeight));

    EXPECT_EQ(window.autoFillBackground(), c.pale);
    EXPECT_EQ(window.palette().color(QPalette::Window),
              c.pale ? TChildFrame::FaceColour() : styleFace);
  }
}

TEST(ChildFrameTest, BodyLayoutTakesTheHeightTheStripLeaves) {
  QWidget window;
  TChildFrame frame(&window, {.caption = QStringLiteral("Edit Labels")});
  auto* body = new QVBoxLayout;
  // With the layout's own margins gone, the content's rectangle is exactly the space the frame
  // leaves to the body.
  body->setContentsMargins(0, 0, 0, 0);
  auto* content = new QWidget(&window);
  body->addWidget(content);
  frame.SetBody(body);
  LayOut(window, QSize(400, 250));
  EXPECT_EQ(content->geometry(), QRect(0, TTitleStrip::kHeight, 400, 250 - TTitleStrip::kHeight));
}

// The column keeps its buttons at the classic size with the usual font; with a large one a
// growing column widens rather than cut a caption, while a fixed one keeps its width.
TEST(ChildFrameTest, ButtonColumnSizes) {
  struct TCase {
    const char* what;
    TButtonColumn::TFit fit;
    int pixelSize; // 0: the application's font
    bool wider;
  };
  const TCase cases[] = {
      {"fixed, usual font", TButtonColumn::TFit::Fixed, 0, false},
      {"fixed, large font", TButtonColumn::TFit::Fixed, 30, false},
      {"growing, large font", TButtonColumn::TFit::Grow, 30, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window;
    if (c.pixelSize > 0) {
      QFont large = window.font();
      large.setPixelSize(c.pixelSize);
      // Set before the column is made, so its buttons inherit the large font by the time they are
      // added and Done is called.
      window.setFont(large);
    }
    auto* column = new TButtonColumn(&window, c.fit);
    QPushButton* save =
        column->AddButton("btnSave", QStringLiteral("&Save"), QStyle::SP_DialogSaveButton);
    QPushButton* close =
        column->AddButton("btnClose", QStringLiteral("&Close"), QStyle::SP_DialogCloseButton);
    column->Done();
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch takes up the spare width, so the column stands at the right at its own width and
    // is not pulled wider by the 600 pixel window.
    row->addStretch(1);
    row->addWidget(column);
    LayOut(window, QSize(600, 400));

    EXPECT_EQ(column->objectName(), "pnlButtons");
    // Comparing the whole list also shows that the column holds no further button.
    EXPECT_EQ(column->findChildren<QPushButton*>(), (QList<QPushButton*>{save, close}));
    // From the top, one under another, Close below Save.
    EXPECT_EQ(save->y(), 8);
    EXPECT_EQ(save->x(), 5);
    EXPECT_GT(close->y(), save->geometry().bottom());
    if (c.wider) {
      EXPECT_GT(column->width(), TButtonColumn::kWidth);
      // A button at least as large as its size hint has room for its whole caption.
      EXPECT_GE(save->width(), save->sizeHint().width());
      EXPECT_GE(save->height(), save->sizeHint().height());
    } else {
      EXPECT_EQ(column->width(), TButtonColumn::kWidth);
      EXPECT_EQ(save->size(), QSize(TButtonColumn::kButtonWidth, TButtonColumn::kButtonHeight));
    }
  }
}
