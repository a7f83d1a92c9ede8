#include "lookup/PlateQuery.h"

#include "lookup/PlateGrammar.h"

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
QString WithoutBlanks(const QString& text) {
  if (!text.contains(u' ')) return text;
  QString compact(text.size(), Qt::Uninitialized);
  QChar* out = compact.data();
  qsizetype size = 0;
  for (const QChar c : text)
    if (c != u' ') out[size++] = c;
  compact.truncate(size);
  return compact;
}

// "34" + the first `count` characters of the letters + `suffix`, in one allocation.
QString Key(QStringView letters, qsizetype count, QStringView suffix) {
  const QStringView province(plate::kProvince);
  QString key;
  key.reserve(province.size() + letters.size() + suffix.size());
  key.append(province).append(letters.first(AfterCharacters(letters, count))).append(suffix);
  return key;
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

PlateQuery ParsePlate(const QString& boxText) {
  PlateQuery q;
  q.compact = WithoutBlanks(boxText);
  const QStringView compact(q.compact);
  q.isIstanbul = compact.startsWith(QStringView(plate::kProvince));
  q.remainder = compact.sliced(AfterCharacters(compact, plate::kProvinceLength));
  q.startsWithDigit = !q.remainder.isEmpty() && plate::IsDigit(q.remainder.front().unicode());

  qsizetype runStart = q.remainder.size();
  while (runStart > 0 && plate::IsDigit(q.remainder[runStart - 1].unicode())) --runStart;
  q.digitRun = q.remainder.sliced(runStart);
  q.digitCount = static_cast<int>(q.digitRun.size());

  // Every occurrence of the run goes, also one inside the letters: A1B1 -> AB.
  QStringView letters = q.remainder.first(runStart);
  if (!q.digitRun.isEmpty() && letters.contains(q.digitRun)) {
    q.letterText = WithoutOccurrences(letters, q.digitRun);
    letters = q.letterText;
  }
  q.letterGroup = letters;
  q.letterCount = CharacterCount(letters);

  if (!q.isIstanbul || q.startsWithDigit || q.letterCount < 1 || q.letterCount > plate::kMaxLetters) return q;

  // The club series carry their block digit in the first key.
  const char16_t block = plate::IsClubSeries(letters, q.digitCount) ? plate::BlockDigit(q.digitRun.toInt()) : 0;
  q.keys.reserve(q.letterCount == plate::kMaxLetters ? 3 : 1);
  q.keys.append(Key(letters, letters.size(), block ? QStringView(&block, 1) : QStringView()));
  q.letterGroup = QStringView(q.keys.front()).sliced(plate::kProvinceLength);
  if (q.letterCount == plate::kMaxLetters) {
    // Whole groups are stored under keys ending in literal "?".
    q.keys.append(Key(letters, 2, u"?"));
    q.keys.append(Key(letters, 1, u"??"));
  }
  q.letterText.clear();
  return q;
}

}  // namespace korvalin
