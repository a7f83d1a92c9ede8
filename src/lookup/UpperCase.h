#pragma once

#include <QLocale>
#include <QString>

namespace korvalin {

// The text in upper case under `locale`: "i" becomes "İ" under a Turkish or
// Azerbaijani locale and "I" elsewhere, "ı" always "I"; every other letter as
// QLocale::toUpper gives it. The i rules are applied here, so they hold also
// where Qt has no ICU (the Windows build). A broken character (a lone
// surrogate) becomes U+FFFD in every build. Plain ASCII text, the usual case
// for a plate, takes a fast path; text that is upper case already is
// returned itself (shared, not copied).
QString UpperCase(const QString& text, const QLocale& locale);

// Whether `locale` upper-cases "i" to the dotted capital "İ" (Turkish, Azerbaijani).
bool UpperCasesToDottedI(const QLocale& locale);

}  // namespace korvalin
