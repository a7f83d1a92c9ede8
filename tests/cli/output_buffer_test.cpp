#include "cli/OutputBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvalin {
namespace {

// Keeps every write apart, to see where each one ends.
class WriteLog final : public ByteSink {
public:
  bool Write(std::string_view bytes) override {
    writes.emplace_back(bytes);
    return true;
  }
  std::string All() const {
    std::string all;
    for (const std::string& write : writes) all += write;
    return all;
  }
  std::vector<std::string> writes;
};

std::string Line(size_t length, char fill) {
  return std::string(length - 1, fill) + '\n';
}

// Whatever stops the program between two writes, what it wrote ends with a
// whole line: every write ends at a line's end, also where the lines meet
// the buffer's size exactly or one byte past it. Lines are added whole
// (Append) or formed in place (Room, Commit).
TEST(OutputBuffer, WritesOnlyWholeLinesAroundItsSize) {
  constexpr size_t kSize = OutputBuffer::kFlushSize;
  const struct {
    size_t first, second, third;
  } cases[] = {
      {kSize - 1, 1, 1}, {kSize - 1, 2, 1},   {kSize, 1, 1},        {kSize - 2, 1, 2},
      {kSize / 2, kSize / 2, 1}, {kSize / 2, kSize / 2 + 1, kSize}, {100, kSize - 100, 100},
      {100, kSize - 99, kSize - 1},
  };
  for (const bool inPlace : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (inPlace ? "in place " : "appended ") << c.first << " " << c.second << " "
                                      << c.third);
      WriteLog log;
      OutputBuffer output(log);
      std::string expected;
      char fill = 'a';
      for (const size_t length : {c.first, c.second, c.third, size_t{1}, c.first}) {
        const std::string line = Line(length, fill++);
        expected += line;
        if (!inPlace) {
          output.Append(line);
          continue;
        }
        char* room = output.Room(line.size());
        ASSERT_NE(room, nullptr);
        line.copy(room, line.size());
        output.Commit(line.size());
      }
      ASSERT_TRUE(output.Flush());
      EXPECT_EQ(log.All(), expected);
      for (const std::string& write : log.writes) {
        EXPECT_LE(write.size(), kSize);
        EXPECT_TRUE(write.empty() || write.back() == '\n') << write.size() << " bytes end in " << write.back();
      }
    }
  }
}

// A line longer than the buffer is the one thing written in parts, and only
// after the whole lines before it.
TEST(OutputBuffer, OnlyALineLongerThanTheBufferIsWrittenInParts) {
  WriteLog log;
  OutputBuffer output(log);
  const std::string before = Line(1000, 'a'), longLine = Line(100000, 'b'), after = Line(5, 'c');
  output.Append(before);
  output.Append(longLine.substr(0, 70000));
  output.Append(longLine.substr(70000));
  output.Append(after);
  ASSERT_TRUE(output.Flush());
  EXPECT_EQ(log.All(), before + longLine + after);
  ASSERT_FALSE(log.writes.empty());
  EXPECT_EQ(log.writes[0], before);
}

}  // namespace
}  // namespace korvalin
