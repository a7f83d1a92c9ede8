#pragma once

#include <QLocale>
#include <QString>

namespace korvalin {

// The text in upper case under `locale`, as QLocale::toUpper gives it (so "i"
// becomes "İ" under a Turkish locale and "I" elsewhere). Plain ASCII text,
// the usual case for a plate, takes a fast path with the same result.
QString UpperCase(const QString& text, const QLocale& locale);

// Whether `locale` upper-cases "i" to the dotted capital "İ" (Turkish, Azerbaijani).
bool UpperCasesToDottedI(const QLocale& locale);

}  // namespace korvalin
