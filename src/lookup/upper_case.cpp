#include "lookup/UpperCase.h"

namespace korvalin {
namespace {

// Turkish and Azerbaijani upper-case "i" to "İ"; "ı" becomes "I" under every
// locale. The dotted "İ" is put in here rather than left to the locale, which
// needs ICU for it (a Qt without ICU upper-cases "şişli" to "ŞIŞLI" under a
// Turkish locale); the rest is the locale's, broken characters included.
QString UpperCaseAnyText(const QString& text, const QLocale& locale, bool dottedI) {
  if (!dottedI) return locale.toUpper(text);
  QString dotted = text;
  dotted.replace(QChar(u'i'), QChar(u'\u0130'));
  return locale.toUpper(dotted);
}

}  // namespace

bool UpperCasesToDottedI(const QLocale& locale) {
  const QLocale::Language language = locale.language();
  return language == QLocale::Turkish || language == QLocale::Azerbaijani;
}

QString UpperCase(const QString& text, const QLocale& locale) {
  const bool dottedI = UpperCasesToDottedI(locale);
  const char16_t capitalI = dottedI ? u'\u0130' : u'I';
  QString upper = text;
  char16_t* out = reinterpret_cast<char16_t*>(upper.data());
  for (qsizetype i = 0; i < upper.size(); ++i) {
    const char16_t c = out[i];
    if (c >= 0x80) return UpperCaseAnyText(text, locale, dottedI);
    if (c == u'i')
      out[i] = capitalI;
    else if (c >= u'a' && c <= u'z')
      out[i] = static_cast<char16_t>(c - 0x20);
  }
  return upper;
}

}  // namespace korvalin
