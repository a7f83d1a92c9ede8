#pragma once

#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken property is a finding: say which, with the input's text, and
// abort so that libFuzzer keeps the input as a crash artifact.
#define FUZZ_REQUIRE(condition, text)                                                          \
  do {                                                                                         \
    if (!(condition)) {                                                                        \
      std::fprintf(stderr, "property broken: %s\n  at %s:%d\n  input: %s\n", #condition,       \
                   __FILE__, __LINE__, QString(text).toUtf8().toPercentEncoding(" ").constData()); \
      std::abort();                                                                            \
    }                                                                                          \
  } while (false)

// The locale a fuzz input asks for in the low two bits of its options byte:
// two whose own rules upper-case "i" to "İ" and two whose rules do not.
inline QLocale LocaleOf(unsigned char options) {
  switch (options & 3) {
    case 0: return QLocale(QLocale::Turkish, QLocale::Turkey);
    case 1: return QLocale(QLocale::English, QLocale::UnitedStates);
    case 2: return QLocale::c();
    default: return QLocale(QLocale::Azerbaijani, QLocale::Azerbaijan);
  }
}
