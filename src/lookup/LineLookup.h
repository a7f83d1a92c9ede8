#pragma once

#include "lookup/LineAnswer.h"
#include "lookup/PlateQuery.h"
#include "lookup/PlateReader.h"
#include "lookup/Province.h"

#include <QLocale>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin {

class AllocationTable;

// Answers lines of bytes (UTF-8, or not) as a freshly opened window answers
// the same text: the lookup of the command line and of the server.
//
// A line is read once. Its bytes are read first: a line of ASCII, nearly
// every line, is upper-cased and taken apart (PlateReader) in its bytes; only
// a line with other bytes is decoded to UTF-16, upper-cased under the locale
// (UpperCase) and taken apart there. A line that is not UTF-8 is
// "invalid-text". Lines of ASCII whose readings share a search (the letter
// group, club block and class of number length) share the answer: it is
// looked up once and remembered, so a batch of a million plates searches the
// table only for the distinct series it holds.
//
// A caller answers and encodes, e.g. for a batch held in memory:
//   LineLookup lookup(table, locale);
//   ForEachLine(body, [&](std::string_view line) { AppendJsonAnswer(out, lookup.Answer(line)); out += '\n'; });
//
// Not for several threads at once: what it remembers is its caller's. Each
// caller (a thread, a request, a program's run) has a LineLookup of its own;
// the table it reads may be shared by any number of them. Memory stays
// bounded whatever the lines: past a limit the remembered searches start
// again, and the findings are as many as the table can give.
class LineLookup {
public:
  LineLookup(const AllocationTable& table, QLocale locale);
  ~LineLookup();
  LineLookup(const LineLookup&) = delete;
  LineLookup& operator=(const LineLookup&) = delete;

  // The answer to `line`; its views are valid while `line` lives and until
  // the next answer.
  LineAnswer Answer(std::string_view line);

  // The answer to a line held in part: `head` is its first bytes (the input
  // shown, its last character dropped when cut short), `compact` the line
  // without its blanks, whole when `compactWhole`, otherwise only its first
  // bytes (too long for any plate: no plate).
  LineAnswer AnswerHeld(std::string_view head, std::string_view compact, bool compactWhole);

private:
  // A remembered search: the reading's search packed into one word (0 for
  // an empty slot), the finding's number, and the keys tried.
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t finding = 0;
    std::uint8_t tried = 0;
    bool matched = false;
  };

  LineAnswer AnswerDecoded(std::string_view line);
  LineAnswer NotText(std::string_view line);
  std::uint32_t Search(const SeriesKeys& searched, int digits, LineKeys& keys);
  const Finding* Keyless(bool empty, int provinceCode, bool hasLetterGroup);
  static std::string Identity(const Finding& finding);
  std::uint32_t Keep(Finding finding);
  void Remember(std::uint64_t key, std::uint32_t finding, const LineKeys& keys);
  void Grow();

  const AllocationTable& table_;
  QLocale locale_;

  std::string compact_;           // the compact text of a line of ASCII
  PlateReader<char> reader_;
  PlateReader<char16_t> wideReader_;  // for a line that is not ASCII
  std::u16string wideCompact_;
  std::string wideCompactUtf8_;  // its compact text and letter group, as UTF-8
  std::string wideLettersUtf8_;

  std::vector<Slot> slots_;      // remembered searches, open addressing
  size_t used_ = 0;
  std::vector<std::unique_ptr<Finding>> findings_;   // each distinct finding once
  std::map<std::string, std::uint32_t> findingOf_;  // a finding's identity -> its number
  // The findings of lines without search keys: blank, then by province
  // code (0 for none) and whether a letter group follows.
  std::array<const Finding*, 1 + 2 * (kProvinceCount + 1)> keyless_{};
};

}  // namespace korvalin
