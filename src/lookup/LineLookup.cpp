#include "lookup/LineLookup.h"

#include "data/AllocationTable.h"
#include "lookup/OfficeDirectory.h"
#include "lookup/Province.h"
#include "lookup/TableSearch.h"
#include "lookup/UpperCase.h"
#include "lookup/Utf8Sequence.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace korvalin {

namespace {

// Per byte of a line: the byte in the plate's capitals, and what it says of
// the line. kKeep, set for every byte but a blank, is the top bit: the count
// of kept bytes adds it with one shift.
enum : std::uint32_t { kNotAscii = 0x100, kEscaped = 0x200, kKeep = 0x80000000 };

constexpr std::array<std::uint32_t, 256> kByteClass = [] {
  std::array<std::uint32_t, 256> classes{};
  for (std::uint32_t c = 0; c < 256; ++c) {
    std::uint32_t entry = c | kKeep;
    // A plate's letters are the Latin capitals; "i" is the plate's "I"
    // whatever the locale.
    if (c >= 'a' && c <= 'z') entry = (c - ('a' - 'A')) | kKeep;
    // Bytes that some format escapes: controls, DEL, a double quote, a backslash.
    if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') entry |= kEscaped;
    if (c == ' ') entry = 0;
    if (c >= 0x80) entry = kNotAscii;
    classes[c] = entry;
  }
  return classes;
}();

// Searches are remembered by the slot of a mix of their packed key. The
// slots start few, so that a lookup made for one line costs little, and
// double when half are used; past kMaxSlots the remembered searches start
// again.
constexpr size_t kFirstSlots = 64;
constexpr size_t kMaxSlots = size_t{1} << 17;

std::string Utf8(const QString& text) {
  std::string bytes;
  EncodeUtf8(text, bytes);
  return bytes;
}

// Bytes of `text` in UTF-8 (a surrogate pair makes four, two a unit).
size_t Utf8Size(std::u16string_view text) {
  size_t size = 0;
  for (const char16_t c : text) size += c < 0x80 ? 1 : c < 0x800 || QChar::isSurrogate(c) ? 2 : 3;
  return size;
}

// `text` without a last UTF-8 sequence that was cut short.
std::string_view WithoutCutCharacter(std::string_view text) {
  size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 3 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead == 0 || static_cast<unsigned char>(text[lead - 1]) < 0xC0) return text;
  return Utf8SequenceLength(text.substr(lead - 1)) == 0 ? text.substr(0, lead - 1) : text;
}

// The keys of a reading in UTF-16, as the table is searched with them.
template <typename Char>
SeriesKeys KeysOf(const PlateReader<Char>& reader) {
  SeriesKeys keys;
  for (int i = 0; i < reader.KeyCount(); ++i) {
    std::array<char16_t, SeriesKeys::kMaxKeyLength> key;
    keys.append(QStringView(key.data(), reader.WriteKey(i, key.data())));
  }
  return keys;
}

// Where a search's packed key lies among the slots: keys differ in a few
// bytes, so the word is mixed until each bit of the index depends on every
// byte, or keys crowd into a few runs of slots.
[[gnu::always_inline]] inline size_t SlotIndex(std::uint64_t key, size_t mask) {
  std::uint64_t hash = key * 0x9E3779B97F4A7C15ull;
  hash ^= hash >> 31;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  return hash & mask;
}

}  // namespace

LineLookup::LineLookup(const AllocationTable& table, QLocale locale)
    : table_(table), locale_(std::move(locale)), slots_(kFirstSlots) {}

LineLookup::~LineLookup() = default;

LineAnswer LineLookup::Answer(std::string_view line) {
  // The line in the plate's capitals without its blanks, and what its bytes are.
  if (compact_.size() < line.size()) compact_.resize(line.size());
  char* const text = compact_.data();
  std::uint32_t seen = 0;
  size_t size = 0;
  for (const char c : line) {
    const std::uint32_t entry = kByteClass[static_cast<unsigned char>(c)];
    seen |= entry;
    text[size] = static_cast<char>(entry);
    size += entry >> 31;
  }
  if (seen & kNotAscii) return AnswerDecoded(line);

  LineAnswer answer;
  answer.input = line;
  answer.plainText = (seen & kEscaped) == 0;
  answer.compact = std::string_view(text, size);
  reader_.Read(answer.compact);
  answer.digits = reader_.DigitCount();
  if (reader_.KeyCount() == 0) {
    answer.finding = Keyless(size == 0, ProvinceCode(answer.compact), reader_.HasLetterGroup());
    return answer;
  }

  // One to three letters of one byte each. The search depends on them, the
  // club block and the class of the number's length: none or one digit, two
  // to five each their own, more than five.
  LineKeys& keys = answer.keys;
  keys.letters = reader_.LetterGroup();
  const size_t letters = keys.letters.size();
  keys.letterBytes = {static_cast<std::uint8_t>(letters), 2, 1};
  keys.block = reader_.ClubBlock();
  const int digits = answer.digits;
  const std::uint64_t lengthClass = static_cast<std::uint64_t>(digits < 2 ? 0 : digits > 5 ? 6 : digits);
  std::uint64_t key = std::uint64_t{1} << 63 | std::uint64_t{letters} << 48 | lengthClass << 40 |
                      std::uint64_t{static_cast<unsigned char>(keys.block)} << 32;
  for (size_t i = 0; i < letters; ++i) key |= std::uint64_t{static_cast<unsigned char>(keys.letters[i])} << (8 * i);

  const size_t mask = slots_.size() - 1;
  for (size_t i = SlotIndex(key, mask);; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.key == key) {
      keys.tried = slot.tried;
      keys.matched = slot.matched;
      answer.finding = findings_[slot.finding].get();
      return answer;
    }
    if (slot.key == 0) break;
  }
  const std::uint32_t finding = Search(KeysOf(reader_), digits, keys);
  Remember(key, finding, keys);
  answer.finding = findings_[finding].get();
  return answer;
}

LineAnswer LineLookup::AnswerHeld(std::string_view head, std::string_view compact, bool compactWhole) {
  LineAnswer answer;
  if (compactWhole)
    answer = Answer(compact);
  else
    answer.finding = Keyless(false, ProvinceCode(compact), false);
  answer.input = WithoutCutCharacter(head);
  answer.inputTruncated = true;
  answer.plainText = false;  // the head's bytes were not read
  return answer;
}

// A line with bytes beyond ASCII: decoded, upper-cased under the locale and
// read in UTF-16.
LineAnswer LineLookup::AnswerDecoded(std::string_view line) {
  QStringDecoder decoder(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
  const QString text = decoder(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
  if (decoder.hasError()) return NotText(line);
  const QString upper = UpperCase(text, locale_);
  wideCompact_.clear();
  for (const QChar c : upper)
    if (c != u' ') wideCompact_.push_back(c.unicode());
  const QStringView compact(wideCompact_.data(), static_cast<qsizetype>(wideCompact_.size()));
  wideReader_.Read(wideCompact_);

  LineAnswer answer;
  answer.input = line;
  EncodeUtf8(compact, wideCompactUtf8_);
  answer.compact = wideCompactUtf8_;
  answer.digits = wideReader_.DigitCount();
  if (wideReader_.KeyCount() == 0) {
    answer.finding = Keyless(wideCompact_.empty(), ProvinceCode(compact), wideReader_.HasLetterGroup());
    return answer;
  }
  LineKeys& keys = answer.keys;
  const std::u16string_view group = wideReader_.LetterGroup();
  EncodeUtf8(QStringView(group.data(), static_cast<qsizetype>(group.size())), wideLettersUtf8_);
  keys.letters = wideLettersUtf8_;
  keys.letterBytes = {static_cast<std::uint8_t>(keys.letters.size()),
                      static_cast<std::uint8_t>(Utf8Size(wideReader_.KeyLetters(1))),
                      static_cast<std::uint8_t>(Utf8Size(wideReader_.KeyLetters(2)))};
  keys.block = static_cast<char>(wideReader_.ClubBlock());
  answer.finding = findings_[Search(KeysOf(wideReader_), answer.digits, keys)].get();
  return answer;
}

// A line that is not UTF-8 is answered as such, never looked up; its
// province is that of its first two bytes after the blanks.
LineAnswer LineLookup::NotText(std::string_view line) {
  std::string code;
  for (const char c : line)
    if (c != ' ' && code.size() < 2) code.push_back(c);
  LineAnswer answer;
  answer.input = line;
  Finding finding{.outcome = PlateOutcome::InvalidText, .provinceCode = ProvinceCode(code)};
  finding.province = Utf8(ProvinceName(finding.provinceCode));
  answer.finding = findings_[Keep(std::move(finding))].get();
  return answer;
}

std::uint32_t LineLookup::Search(const SeriesKeys& searched, int digits, LineKeys& keys) {
  const TableFinding found = SearchTable(searched, digits, table_);
  keys.tried = static_cast<int>(found.keysTried);
  keys.matched = found.keyMatched;
  Finding finding{.outcome = found.outcome, .provinceCode = kIstanbulCode};
  if (found.office) finding.office = Utf8(**found.office);
  // The rest follows from these: made only for a finding not yet kept.
  if (const auto known = findingOf_.find(Identity(finding)); known != findingOf_.end()) return known->second;
  finding.province = Utf8(ProvinceName(kIstanbulCode));
  if (found.office) {
    const OfficeParts parts = SplitOffice(**found.office);
    finding.heading = Utf8(parts.heading.toString());
    finding.district = Utf8(parts.district.toString());
  } else if (found.outcome == PlateOutcome::NotAllocated) {
    finding.district = Utf8(QString::fromUtf16(kUnallocated));
  }
  return Keep(std::move(finding));
}

const Finding* LineLookup::Keyless(bool empty, int provinceCode, bool hasLetterGroup) {
  const Finding*& kept = keyless_[empty ? 0 : 1 + 2 * static_cast<size_t>(provinceCode) + hasLetterGroup];
  if (!kept) {
    Finding finding{.outcome = empty ? PlateOutcome::Empty : OutcomeWithoutSearch(provinceCode, hasLetterGroup),
                    .provinceCode = empty ? 0 : provinceCode};
    finding.province = Utf8(ProvinceName(finding.provinceCode));
    kept = findings_[Keep(std::move(finding))].get();
  }
  return kept;
}

// What tells two findings apart: the outcome, the province and the office
// (heading and district follow from them).
std::string LineLookup::Identity(const Finding& finding) {
  std::string identity{static_cast<char>(finding.outcome), static_cast<char>(finding.provinceCode)};
  if (finding.office) identity.append("=").append(*finding.office);
  return identity;
}

std::uint32_t LineLookup::Keep(Finding finding) {
  const auto [at, added] = findingOf_.try_emplace(Identity(finding), static_cast<std::uint32_t>(findings_.size()));
  if (added) findings_.push_back(std::make_unique<Finding>(std::move(finding)));
  return at->second;
}

void LineLookup::Remember(std::uint64_t key, std::uint32_t finding, const LineKeys& keys) {
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  size_t i = SlotIndex(key, mask);
  while (slots_[i].key != 0) i = (i + 1) & mask;
  slots_[i] = Slot{key, finding, static_cast<std::uint8_t>(keys.tried), keys.matched};
  ++used_;
}

void LineLookup::Grow() {
  if (slots_.size() >= kMaxSlots) {  // full: start again rather than grow without end
    std::fill(slots_.begin(), slots_.end(), Slot{});
    used_ = 0;
    return;
  }
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.key == 0) continue;
    size_t i = SlotIndex(slot.key, mask);
    while (slots_[i].key != 0) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace korvalin
