/*
 * Checks that LoByte and HiByte take a 16-bit word apart.
 */
#include "platform/win/WordBytes.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

TEST(WordBytes, SplitsAWordIntoItsLowAndHighByte) {
  struct Case {
    quint16 word;
    int lo;
    int hi;
  };
  // Words with unequal halves, such as 0x1234 with 0x34 low and 0x12 high, reveal swapped bytes;
  // 0xFF00 and 0xFFFF reveal a sign error.
  const Case cases[] = {{0x0000, 0, 0}, {0x0101, 1, 1}, {0x0201, 1, 2}, {0x0002, 2, 0},
                        {0x00FF, 255, 0}, {0xFF00, 0, 255}, {0xFFFF, 255, 255}, {0x1234, 0x34, 0x12}};
  for (const Case& c : cases) {
    EXPECT_EQ(LoByte(c.word), c.lo) << c.word;
    EXPECT_EQ(HiByte(c.word), c.hi) << c.word;
  }
}

}  // namespace
}  // namespace korvalin
