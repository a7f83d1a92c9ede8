#include "lookup/UpperCase.h"

namespace korvalin {

bool UpperCasesToDottedI(const QLocale& locale) {
  const QLocale::Language language = locale.language();
  return language == QLocale::Turkish || language == QLocale::Azerbaijani;
}

QString UpperCase(const QString& text, const QLocale& locale) {
  const char16_t capitalI = UpperCasesToDottedI(locale) ? u'\u0130' : u'I';
  QString upper = text;
  char16_t* out = reinterpret_cast<char16_t*>(upper.data());
  for (qsizetype i = 0; i < upper.size(); ++i) {
    const char16_t c = out[i];
    if (c >= 0x80) return locale.toUpper(text);
    if (c == u'i')
      out[i] = capitalI;
    else if (c >= u'a' && c <= u'z')
      out[i] = static_cast<char16_t>(c - 0x20);
  }
  return upper;
}

}  // namespace korvalin
