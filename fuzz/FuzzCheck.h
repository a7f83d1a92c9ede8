#pragma once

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
