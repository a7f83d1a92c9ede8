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

enum class Adding { Whole, InTwoParts, HeadThenInPlace, InPlace };

// Adds `line` to `output` as the answerers do: whole, or its head (the
// input) and then its tail (the answer), appended or formed in place
// (Room, Commit).
void Add(OutputBuffer& output, const std::string& line, Adding adding) {
  const size_t head = adding == Adding::Whole || adding == Adding::InPlace ? 0 : line.size() / 2;
  if (head) output.Append(std::string_view(line).substr(0, head));
  if (adding == Adding::Whole || adding == Adding::InTwoParts) return output.Append(std::string_view(line).substr(head));
  char* room = output.Room(line.size() - head);
  ASSERT_NE(room, nullptr);
  line.copy(room, line.size() - head, head);
  output.Commit(line.size() - head);
}

// Whatever stops the program between two writes, what it wrote ends with a
// whole line: every write ends at a line's end, also where the lines meet
// the buffer's size exactly or one byte past it, and where a line is added
// in parts.
TEST(OutputBuffer, WritesOnlyWholeLinesAroundItsSize) {
  constexpr size_t kSize = OutputBuffer::kFlushSize;
  const struct {
    size_t first, second, third;
  } cases[] = {
      {kSize - 1, 1, 1},         {kSize - 1, 2, 1},
      {kSize, 1, 1},             {kSize - 2, 1, 2},
      {kSize / 2, kSize / 2, 1}, {kSize / 2, kSize / 2 + 1, kSize},
      {100, kSize - 100, 100},   {100, kSize - 99, kSize - 1},
      {100, kSize, 1},           {1, kSize - 1, kSize},
  };
  for (const Adding adding : {Adding::Whole, Adding::InTwoParts, Adding::HeadThenInPlace, Adding::InPlace}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "adding " << static_cast<int>(adding) << ", lines of " << c.first << " "
                                      << c.second << " " << c.third);
      WriteLog log;
      OutputBuffer output(log);
      std::string expected;
      char fill = 'a';
      for (const size_t length : {c.first, c.second, c.third, size_t{1}, c.first}) {
        const std::string line = Line(length, fill++);
        expected += line;
        Add(output, line, adding);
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
