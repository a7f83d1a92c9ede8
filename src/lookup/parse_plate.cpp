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

QString WithoutBlanks(QStringView text) {
  QString compact(text.size(), Qt::Uninitialized);
  qsizetype size = 0;
  for (const QChar c : text)
    if (c != u' ') compact[size++] = c;
  compact.truncate(size);
  return compact;
}

// "34" + the first `count` characters of the letters + `suffix`, in one allocation.
QString Key(const QString& letters, qsizetype count, QStringView suffix) {
  const QStringView province(plate::kProvince);
  QString key;
  key.reserve(province.size() + letters.size() + suffix.size());
  key.append(province).append(QStringView(letters).first(AfterCharacters(letters, count))).append(suffix);
  return key;
}

}  // namespace

PlateQuery ParsePlate(QStringView boxText) {
  PlateQuery q;
  q.compact = WithoutBlanks(boxText);
  q.isIstanbul = q.compact.startsWith(plate::kProvince);
  q.remainder = q.compact.sliced(AfterCharacters(q.compact, plate::kProvinceLength));
  q.startsWithDigit = !q.remainder.isEmpty() && plate::IsDigit(q.remainder.front().unicode());

  qsizetype runStart = q.remainder.size();
  while (runStart > 0 && plate::IsDigit(q.remainder[runStart - 1].unicode())) --runStart;
  q.digitRun = q.remainder.sliced(runStart);
  q.digitCount = static_cast<int>(q.digitRun.size());

  // Every occurrence of the run goes, also one inside the letters: A1B1 -> AB.
  q.letterGroup = q.remainder.first(runStart);
  if (!q.digitRun.isEmpty()) q.letterGroup.remove(q.digitRun);
  q.letterCount = CharacterCount(q.letterGroup);

  if (!q.isIstanbul || q.startsWithDigit || q.letterCount < 1 || q.letterCount > plate::kMaxLetters) return q;

  if (plate::IsClubSeries(q.letterGroup, q.digitCount)) {
    if (const char16_t block = plate::BlockDigit(q.digitRun.toInt())) q.letterGroup += QChar(block);
  }

  q.keys.reserve(q.letterCount == plate::kMaxLetters ? 3 : 1);
  q.keys.append(Key(q.letterGroup, q.letterGroup.size(), {}));
  if (q.letterCount == plate::kMaxLetters) {
    // Whole groups are stored under keys ending in literal "?".
    q.keys.append(Key(q.letterGroup, 2, u"?"));
    q.keys.append(Key(q.letterGroup, 1, u"??"));
  }
  return q;
}

}  // namespace korvalin
