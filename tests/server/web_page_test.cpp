// How the page reads its box: the same rule as the page's script.
#include "server/WebPage.h"

#include <gtest/gtest.h>

namespace korvalin::test {
namespace {

TEST(PlateToLookUpTest, AnIstanbulPlateMayLeaveOutItsProvinceCode) {
  struct Case {
    const char* box;
    const char* asked;
  };
  for (const Case& c : {
           Case{"GMA 12", "34 GMA 12"},
           Case{"gma12", "34 gma12"},
           Case{"   GMA 12", "34 GMA 12"},     // blanks before the letters go
           Case{"Ğ 123", "34 Ğ 123"},         // a Turkish letter, two bytes
           Case{"\xF0\x9D\x90\x80" "1", "34 \xF0\x9D\x90\x80" "1"},  // a letter outside the basic plane
           Case{"34 GMA 12", "34 GMA 12"},   // a code is never doubled
           Case{" 34GMA12", " 34GMA12"},
           Case{"06 ABC 12", "06 ABC 12"},   // another province stays another
           Case{"", ""},
           Case{"   ", "   "},
           Case{"<b>", "<b>"},               // not a letter: asked as it is
           Case{"\xF0\x9F\x98\x80" "1", "\xF0\x9F\x98\x80" "1"},  // nor is an emoji
           Case{"\t GMA", "\t GMA"},         // only U+0020 is a blank, as in the lookup
       }) {
    EXPECT_EQ(PlateToLookUp(c.box), c.asked) << c.box;
  }
}

}  // namespace
}  // namespace korvalin::test
