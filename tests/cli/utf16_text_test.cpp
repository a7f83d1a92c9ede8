#include "platform/Utf16Text.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

// What a console hands out, a read at a time, as the program's input.
std::string Typed(std::initializer_list<std::u16string_view> reads, bool controlZEnds = true) {
  Utf16Text text(controlZEnds);
  std::string out;
  for (const std::u16string_view read : reads) text.Append(read, out);
  text.Finish(out);
  return out;
}

TEST(Utf16Text, TypedCharactersBecomeUtf8WhateverTheReads) {
  EXPECT_EQ(Typed({u"34 şiş 12\r\n"}), "34 şiş 12\r\n");
  // A pair split between two reads is one character.
  EXPECT_EQ(Typed({u"34 a\xD83D", u"\xDE00 12\n"}), "34 a😀 12\n");
  // A lone surrogate is not text.
  EXPECT_EQ(Typed({u"a\xD800", u"b\n"}), "a\xED\xA0\x80" "b\n");
  EXPECT_EQ(Typed({u"a\xDC00\n"}), "a\xED\xB0\x80\n");
}

TEST(Utf16Text, ControlZAtTheStartOfALineEndsTheInput) {
  EXPECT_EQ(Typed({u"34 GMA 12\r\n", u"\x1A\r\n", u"34 TZG 12\r\n"}), "34 GMA 12\r\n");
  EXPECT_EQ(Typed({u"\x1A\r\n34 GMA 12\r\n"}), "");
  // Inside a line it is a character like any other.
  EXPECT_EQ(Typed({u"34 A\x1A 12\r\n"}), "34 A\x1A 12\r\n");
  // Text that is not typed at a console has no such end.
  EXPECT_EQ(Typed({u"\x1A\n34\n"}, false), "\x1A\n34\n");
}

}  // namespace
}  // namespace korvalin
