#include "lookup/PlateQuery.h"

#include "lookup/PlateReader.h"

#include <algorithm>
#include <array>

namespace korvalin {

namespace {

// The text without blanks; the text itself (shared) when it has none.
// (Plain loops: a plate is a dozen characters, shorter than what Qt's
// searches are made for.)
QString WithoutBlanks(const QString& text) {
  const QChar* begin = text.constData();
  const QChar* end = begin + text.size();
  const QChar* blank = std::find(begin, end, u' ');
  if (blank == end) return text;
  QString compact(text.size(), Qt::Uninitialized);
  QChar* out = std::copy(begin, blank, compact.data());
  out = std::copy_if(blank, end, out, [](QChar c) { return c != u' '; });
  compact.truncate(out - compact.constData());
  return compact;
}

QStringView View(std::u16string_view text) {
  return QStringView(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void SeriesKeys::append(QStringView key) {
  Q_ASSERT(count_ < kMaxKeys && key.size() <= kMaxKeyLength);
  auto& text = text_[count_];
  std::copy(key.utf16(), key.utf16() + key.size(), text.data());
  length_[count_++] = static_cast<std::uint8_t>(key.size());
}

QStringList SeriesKeys::toList() const {
  QStringList list;
  for (const QStringView key : *this) list.append(key.toString());
  return list;
}

PlateQuery ParsePlate(const QString& boxText) {
  PlateQuery q;
  q.compact = WithoutBlanks(boxText);
  PlateReader<char16_t> reader;
  const QStringView compact(q.compact);
  reader.Read(std::u16string_view(compact.utf16(), static_cast<size_t>(compact.size())));
  q.isIstanbul = reader.IsIstanbul();
  q.remainder = View(reader.Remainder());
  q.startsWithDigit = reader.StartsWithDigit();
  q.digitRun = View(reader.DigitRun());
  q.digitCount = reader.DigitCount();
  q.letterCount = reader.LetterCount();
  q.hasLetterGroup = reader.HasLetterGroup();
  // The letter group lies in compact, or (the run taken out of it) in the
  // reader: then the record keeps its own copy.
  if (reader.RunAmongLetters()) q.letterText = View(reader.LetterGroup()).toString();
  q.letterGroup = reader.RunAmongLetters() ? QStringView(q.letterText) : View(reader.LetterGroup());
  for (int i = 0; i < reader.KeyCount(); ++i) {
    std::array<char16_t, SeriesKeys::kMaxKeyLength> key;
    q.keys.append(QStringView(key.data(), reader.WriteKey(i, key.data())));
  }
  // The club series carry their block digit in the letter group too.
  if (const char16_t block = reader.ClubBlock()) {
    q.letterText = q.letterGroup.toString() + QChar(block);
    q.letterGroup = q.letterText;
  }
  return q;
}

}  // namespace korvalin
