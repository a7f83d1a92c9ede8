#include "lookup/UpperCase.h"

#include <algorithm>

namespace korvalin {
namespace {

// Turkish and Azerbaijani upper-case "i" to "İ"; "ı" becomes "I" under every
// locale. The dotted "İ" is put in here rather than left to the locale, which
// needs ICU for it (a Qt without ICU upper-cases "şişli" to "ŞIŞLI" under a
// Turkish locale); the rest is the locale's.
// A broken character (a lone surrogate) becomes U+FFFD, as a Qt without ICU
// makes it (the Windows build), so that every build gives the same text.
QString WithoutBrokenCharacters(QString text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      ++i;
    else if (text[i].isSurrogate())
      text[i] = QChar::ReplacementCharacter;
  }
  return text;
}

QString UpperCaseAnyText(const QString& text, const QLocale& locale, bool dottedI) {
  if (!dottedI) return WithoutBrokenCharacters(locale.toUpper(text));
  QString dotted = text;
  dotted.replace(QChar(u'i'), QChar(u'\u0130'));
  return WithoutBrokenCharacters(locale.toUpper(dotted));
}

}  // namespace

bool UpperCasesToDottedI(const QLocale& locale) {
  const QLocale::Language language = locale.language();
  return language == QLocale::Turkish || language == QLocale::Azerbaijani;
}

QString UpperCase(const QString& text, const QLocale& locale) {
  const bool dottedI = UpperCasesToDottedI(locale);
  const char16_t capitalI = dottedI ? u'\u0130' : u'I';
  // Most plates are typed in capitals already: those share the text.
  const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
  qsizetype first = 0;
  for (; first < text.size(); ++first) {
    const char16_t c = in[first];
    if (c >= 0x80) return UpperCaseAnyText(text, locale, dottedI);
    if (c >= u'a' && c <= u'z') break;
  }
  if (first == text.size()) return text;
  QString upper(text.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(upper.data());
  std::copy(in, in + first, out);
  for (qsizetype i = first; i < text.size(); ++i) {
    const char16_t c = in[i];
    if (c >= 0x80) return UpperCaseAnyText(text, locale, dottedI);
    if (c == u'i')
      out[i] = capitalI;
    else if (c >= u'a' && c <= u'z')
      out[i] = static_cast<char16_t>(c - 0x20);
    else
      out[i] = c;
  }
  return upper;
}

}  // namespace korvalin
