#include "cli/LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvalin {
namespace {

struct Seen {
  std::string text;
  bool cut;
  std::string compact;
  bool compactFits;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* os) {
  *os << seen.text.size() << " bytes" << (seen.cut ? ", cut" : "") << ", compact " << seen.compact.size()
      << (seen.compactFits ? "" : " (did not fit)");
}

// The lines of `input` handed to the splitter in two pieces, split at `at`.
std::vector<Seen> Lines(const std::string& input, size_t at) {
  std::vector<Seen> lines;
  auto keep = [&lines](const InputLine& line) {
    lines.push_back({std::string(line.text), line.cut, line.cut ? std::string(line.compact) : std::string(),
                     line.compactFits});
  };
  LineSplitter splitter;
  splitter.Split(std::string_view(input).substr(0, at), keep);
  splitter.Split(std::string_view(input).substr(at), keep);
  splitter.Finish(keep);
  return lines;
}

// A line ends the same with LF and with CR LF, on both sides of the length
// that is held whole and of the length of a compact text, however the
// pieces split it (also between its CR and its LF).
TEST(LineSplitter, CarriageReturnLineFeedEndsALineAsLineFeedDoes) {
  const size_t held = InputLine::kMaxHeld, compact = InputLine::kMaxCompact;
  const struct {
    const char* name;
    std::string line;
  } cases[] = {
      {"held whole", std::string(held, 'A')},
      {"one byte too long", std::string(held + 1, 'A')},
      {"one byte short", std::string(held - 1, 'A')},
      {"compact text that fits", std::string(held, ' ') + std::string(compact, 'A')},
      {"compact text one byte too long", std::string(held, ' ') + std::string(compact + 1, 'A')},
      {"ends in a blank", std::string(held - 1, 'A') + " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string next = "34 GMA 12";
    const std::vector<Seen> withLineFeed = Lines(c.line + "\n" + next + "\n", c.line.size());
    ASSERT_EQ(withLineFeed.size(), 2u);
    EXPECT_EQ(withLineFeed[0].cut, c.line.size() > held);
    EXPECT_EQ(withLineFeed[1], (Seen{next, false, "", true}));
    for (const size_t at : {size_t{0}, held - 1, held, held + 1, c.line.size(), c.line.size() + 1, c.line.size() + 2})
      EXPECT_EQ(Lines(c.line + "\r\n" + next + "\r\n", at), withLineFeed) << "split at " << at;
    // The last line needs no end, and a CR at its end is dropped too.
    EXPECT_EQ(Lines(c.line + "\r\n" + next + "\r", held), withLineFeed);
  }
}

// A CR that is not followed by LF is part of the line, wherever it falls.
TEST(LineSplitter, CarriageReturnWithinALineIsKept) {
  const std::string input = "34 A\r\rB 12\r\r\n\r\n\r";
  const std::vector<Seen> expected = {{"34 A\r\rB 12\r", false, "", true}, {"", false, "", true}, {"", false, "", true}};
  for (size_t at = 0; at <= input.size(); ++at) EXPECT_EQ(Lines(input, at), expected) << "split at " << at;
}

// A text held whole in memory (a request's body) is cut into the same lines
// as the input that arrives in pieces.
TEST(ForEachLine, ReadsTheLinesTheSplitterReads) {
  for (const std::string text :
       {"", "\n", "34 GMA 12", "34 GMA 12\n", "a\r\nb\r\n", "a\nb\r", "\r", "a\r\r\n\r\n\r", "\n\n34 A\rB 12\n"}) {
    std::vector<Seen> lines;
    ForEachLine(text, [&lines](std::string_view line) { lines.push_back({std::string(line), false, "", true}); });
    EXPECT_EQ(lines, Lines(text, text.size() / 2)) << text;
  }
}

}  // namespace
}  // namespace korvalin
