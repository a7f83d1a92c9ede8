#pragma once

#include <QLocale>
#include <QString>

namespace korvalin {

// A plate's text in capitals, as a plate carries its letters. A plate's
// letters are the Latin capitals, and its only I is the dotless capital:
// "i", "ı" and "İ" typed for it are all "I" whatever the locale (a Turkish
// locale would make "i" the dotted "İ", a letter no plate has), and so is
// "İ" written as "I" and a combining dot above, as decomposed text holds it.
// Every other letter is upper-cased as QLocale::toUpper gives it under
// `locale`; Turkish letters that no plate carries (Ç, Ğ, Ö, Ş, Ü) stay
// themselves and find no series. A broken character (a lone surrogate)
// becomes U+FFFD in every build, with or without ICU. Plain ASCII text, the
// usual case for a plate, takes a fast path; text that is upper case already
// is returned itself (shared, not copied).
QString UpperCase(const QString& text, const QLocale& locale);

}  // namespace korvalin
