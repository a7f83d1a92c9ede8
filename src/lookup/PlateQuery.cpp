#include "lookup/PlateQuery.h"

#include "lookup/PlateGrammar.h"

#include <algorithm>

namespace korvalin {

namespace {

// The index just after the first `count` characters of `text` (a surrogate
// pair is one character), or its size when it is shorter.
qsizetype AfterCharacters(QStringView text, qsizetype count) {
  qsizetype i = 0;
  for (; i < text.size() && count > 0; --count)
    i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
  return i;
}

int CharacterCount(QStringView text) {
  int count = 0;
  for (qsizetype i = 0; i < text.size(); ++count) i += AfterCharacters(text.sliced(i), 1);
  return count;
}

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

// `text` with every occurrence of `run` removed, left to right without overlap.
QString WithoutOccurrences(QStringView text, QStringView run) {
  QString rest;
  rest.reserve(text.size());
  for (qsizetype from = 0;;) {
    const qsizetype at = text.indexOf(run, from);
    rest.append(text.sliced(from, (at < 0 ? text.size() : at) - from));
    if (at < 0) return rest;
    from = at + run.size();
  }
}

}  // namespace

void SeriesKeys::append(QStringView letters, QStringView suffix) {
  const QStringView province(plate::kProvince);
  Q_ASSERT(count_ < kMaxKeys && province.size() + letters.size() + suffix.size() <= kMaxKeyLength);
  auto& text = text_[count_];
  char16_t* out = std::copy(province.utf16(), province.utf16() + province.size(), text.data());
  out = std::copy(letters.utf16(), letters.utf16() + letters.size(), out);
  out = std::copy(suffix.utf16(), suffix.utf16() + suffix.size(), out);
  length_[count_++] = static_cast<std::uint8_t>(out - text.data());
}

QStringList SeriesKeys::toList() const {
  QStringList list;
  for (const QStringView key : *this) list.append(key.toString());
  return list;
}

PlateQuery ParsePlate(const QString& boxText) {
  PlateQuery q;
  q.compact = WithoutBlanks(boxText);
  const QStringView compact(q.compact);
  q.isIstanbul = compact.size() >= plate::kProvinceLength && compact[0] == plate::kProvince[0] &&
                 compact[1] == plate::kProvince[1];
  q.remainder = compact.sliced(AfterCharacters(compact, plate::kProvinceLength));
  q.startsWithDigit = !q.remainder.isEmpty() && plate::IsDigit(q.remainder.front().unicode());

  qsizetype runStart = q.remainder.size();
  while (runStart > 0 && plate::IsDigit(q.remainder[runStart - 1].unicode())) --runStart;
  q.digitRun = q.remainder.sliced(runStart);
  q.digitCount = static_cast<int>(q.digitRun.size());

  // Every occurrence of the run goes, also one inside the letters: A1B1 -> AB.
  QStringView letters = q.remainder.first(runStart);
  if (!q.digitRun.isEmpty() &&
      std::search(letters.begin(), letters.end(), q.digitRun.begin(), q.digitRun.end()) != letters.end()) {
    q.letterText = WithoutOccurrences(letters, q.digitRun);
    letters = q.letterText;
  }
  q.letterGroup = letters;
  q.letterCount = CharacterCount(letters);

  if (!q.isIstanbul || q.startsWithDigit || q.letterCount < 1 || q.letterCount > plate::kMaxLetters) return q;

  // The club series carry their block digit in the first key, and in the
  // letter group.
  const char16_t block = plate::IsClubSeries(letters, q.digitCount) ? plate::BlockDigit(q.digitRun.toInt()) : 0;
  q.keys.append(letters, block ? QStringView(&block, 1) : QStringView());
  if (block) {
    q.letterText = letters.toString() + QChar(block);
    q.letterGroup = q.letterText;
  }
  if (q.letterCount == plate::kMaxLetters) {
    // Whole groups are stored under keys ending in literal "?".
    q.keys.append(letters.first(AfterCharacters(letters, 2)), u"?");
    q.keys.append(letters.first(AfterCharacters(letters, 1)), u"??");
  }
  return q;
}

}  // namespace korvalin
