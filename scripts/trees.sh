# Sourced by the scripts: how the shared build trees are configured, in one
# place, so that scripts sharing a tree never change each other's options
# (a changed option rebuilds the tree). CI sets KORVALIN_WERROR=ON: a warning
# then fails the build.

# build-sanitize/: clang with AddressSanitizer and UBSan, the test suites and
# the libFuzzer targets in one tree (scripts/test --sanitize, scripts/fuzz).
korvalin_configure_sanitize_tree() {
  # A tree another compiler configured cannot take the fuzz targets: afresh.
  local fresh=()
  if [ -f build-sanitize/CMakeCache.txt ] &&
     ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-sanitize/CMakeCache.txt; then
    fresh=(--fresh)
  fi
  # -O1 and line tables only: what the sanitizers' reports need, for much less
  # compile and link time than -O2 with full debug information.
  CC=clang CXX=clang++ cmake "${fresh[@]}" -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
    -DKORVALIN_SANITIZE=ON -DKORVALIN_FUZZ=ON -DKORVALIN_BUILD_TESTS=ON -DKORVALIN_BUILD_BENCHMARKS=OFF \
    -DKORVALIN_WERROR="${KORVALIN_WERROR:-OFF}"
}

# The sanitizers' settings for running that tree's programs: a leak or any
# undefined behaviour fails the run.
korvalin_sanitizer_settings() {
  # intercept_tls_get_addr=0: with Debian 12's run-time, the leak check's own
  # record of a thread's dynamic TLS goes stale once a plugin that a second
  # thread loaded first (the image decoders) is unloaded, and the check then
  # crashes reading it ("Tracer caught signal 11") after every test has
  # passed. Static TLS and all heap roots are still scanned.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
}
