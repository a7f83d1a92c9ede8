/*
 * Checks the arithmetic behind the window's opening place, twips to pixels and screen rectangle to
 * top-left corner, against tables of plain numbers, without opening a window.
 */
#include "GeometryPrinters.h"

#include "ui/common/Twips.h"
#include "ui/main/WindowPlacement.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

TEST(TwipsToPixels, RoundsToTheNearestPixelAt15TwipsEach) {
  struct Case { int twips; int pixels; };
  // No tie can occur, as 15 is odd: 7 falls to 0 and 8 rises to 1. Negatives must mirror this;
  // adding 7 and truncating would turn -8 into 0.
  for (const Case c : {Case{0, 0}, Case{15, 1}, Case{1000, 67}, Case{1100, 73}, Case{6120, 408},
                       Case{9400, 627}, Case{9405, 627}, Case{6540, 436}, Case{-15, -1}, Case{7, 0},
                       Case{8, 1}, Case{-8, -1}})
    EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips;
}

TEST(WindowPosition, CentresHorizontallyAndKeepsTheTop67PixelsBelowTheScreenTop) {
  struct Case { QRect screen; QPoint expected; };
  // Half the spare width is added to the screen's own left edge: 1920 + (1280 - 432) / 2 = 2344.
  const Case cases[] = {
      {QRect(0, 0, 1024, 768), QPoint(296, 67)},
      {QRect(0, 0, 1920, 1080), QPoint(744, 67)},
      {QRect(0, 0, 1023, 768), QPoint(296, 67)},         // half a pixel over: rounded as the about window
      {QRect(1920, 100, 1280, 1024), QPoint(2344, 167)}, // a screen away from the origin
      {QRect(0, 0, 400, 300), QPoint(-16, 67)},          // narrower than the window
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowPosition(c.screen, kWindowWidth), c.expected)
        << c.screen.width() << "x" << c.screen.height();
  }
}

}  // namespace
}  // namespace korvalin
