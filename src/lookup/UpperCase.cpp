#include "lookup/UpperCase.h"

#include <algorithm>

namespace korvalin {
namespace {

constexpr char16_t kDottedCapitalI = u'\u0130';
constexpr char16_t kDotlessSmallI = u'\u0131';
constexpr char16_t kCombiningDotAbove = u'\u0307';

// The plate's I for every form of the letter i, put in before the locale
// upper-cases the rest: a Turkish or Azerbaijani locale would turn "i" into
// "İ", and a Qt without ICU (the Windows build) knows no locale's rules.
// A broken character (a lone surrogate) becomes U+FFFD, as a Qt without ICU
// makes it, so that every build gives the same text.
QString UpperCaseAnyText(const QString& text, const QLocale& locale) {
  QString plain(text.size(), Qt::Uninitialized);
  const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
  char16_t* out = reinterpret_cast<char16_t*>(plain.data());
  qsizetype size = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t c = in[i];
    if (c == u'i' || c == kDotlessSmallI || c == kDottedCapitalI) c = u'I';
    if (c == kCombiningDotAbove && size > 0 && out[size - 1] == u'I') continue;  // I + dot above is İ
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(in[i + 1])) {
      out[size++] = c;
      c = in[++i];
    } else if (QChar::isSurrogate(c)) {
      c = QChar::ReplacementCharacter;
    }
    out[size++] = c;
  }
  plain.truncate(size);
  return locale.toUpper(plain);
}

}  // namespace

QString UpperCase(const QString& text, const QLocale& locale) {
  // Most plates are typed in capitals already: those share the text.
  const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
  qsizetype first = 0;
  for (; first < text.size(); ++first) {
    const char16_t c = in[first];
    if (c >= 0x80) return UpperCaseAnyText(text, locale);
    if (c >= u'a' && c <= u'z') break;
  }
  if (first == text.size()) return text;
  QString upper(text.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(upper.data());
  std::copy(in, in + first, out);
  for (qsizetype i = first; i < text.size(); ++i) {
    const char16_t c = in[i];
    if (c >= 0x80) return UpperCaseAnyText(text, locale);
    out[i] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c;
  }
  return upper;
}

}  // namespace korvalin
