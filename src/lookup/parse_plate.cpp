#include "lookup/PlateQuery.h"

namespace korvalin {

namespace {

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// The club series FB and GS are allocated by thousand blocks of a four-digit
// number, closed at the top: 1-1000 is block 0, 1001-2000 block 1, ...
// 9001-9999 block 9. The number 0 belongs to no block.
QString BlockDigit(const QString& digitRun) {
  const int n = digitRun.toInt();
  if (n == 0) return {};
  return QString(QChar(u'0' + (n - 1) / 1000));
}

}  // namespace

PlateQuery ParsePlate(const QString& boxText) {
  PlateQuery q;
  q.compact = boxText;
  q.compact.remove(u' ');
  q.isIstanbul = q.compact.startsWith(u"34");
  q.remainder = q.compact.mid(2);
  q.startsWithDigit = !q.remainder.isEmpty() && IsDigit(q.remainder.front());

  qsizetype runStart = q.remainder.size();
  while (runStart > 0 && IsDigit(q.remainder[runStart - 1])) --runStart;
  q.digitRun = q.remainder.mid(runStart);
  q.digitCount = static_cast<int>(q.digitRun.size());

  // Every occurrence of the run goes, also one inside the letters: A1B1 -> AB.
  q.letterGroup = q.remainder;
  if (!q.digitRun.isEmpty()) q.letterGroup.remove(q.digitRun);
  q.letterCount = static_cast<int>(q.letterGroup.size());

  if (!q.isIstanbul || q.startsWithDigit || q.letterCount < 1 || q.letterCount > 3) return q;

  if (q.digitCount == 4 && (q.letterGroup == u"FB" || q.letterGroup == u"GS")) q.letterGroup += BlockDigit(q.digitRun);

  const QString province = QStringLiteral("34");
  q.keys.append(province + q.letterGroup);
  if (q.letterCount == 3) {
    // Whole groups are stored under keys ending in literal "?".
    q.keys.append(province + q.letterGroup.left(2) + u'?');
    q.keys.append(province + q.letterGroup.left(1) + QStringLiteral("??"));
  }
  return q;
}

}  // namespace korvalin
