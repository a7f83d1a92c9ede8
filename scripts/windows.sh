# Sourced by scripts/windows and scripts/windows-test: where the Windows SDK
# is, how the cross build is configured, and a private Wine prefix.

korvalin_windows_packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis libgtest-dev)
# Everything stays in the repository: the SDK unpacked from the shared
# archive, or built by scripts/windows-sdk, lives in .cache/windows-sdk.
korvalin_windows_cache="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/.cache/windows-sdk"
korvalin_windows_archive="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/shared/windows/korvalin-windows-sdk.tar.xz"

# Prints the SDK folder: KORVALIN_WINDOWS_SDK; else the shared archive,
# unpacked into .cache/windows-sdk, and unpacked again whenever the archive's
# checksum is not the one it was unpacked from (a build tree made with the
# older SDK goes with it); else .cache/windows-sdk as scripts/windows-sdk
# built it. Prints nothing and fails when there is none.
korvalin_find_windows_sdk() {
  if [ -n "${KORVALIN_WINDOWS_SDK:-}" ]; then
    [ -f "$KORVALIN_WINDOWS_SDK/sqlite/sqlite3.c" ] || return 1
    echo "$KORVALIN_WINDOWS_SDK"
    return 0
  fi
  local stamp="$korvalin_windows_cache/ARCHIVE-SHA256"
  if [ -f "$korvalin_windows_archive" ]; then
    local sum
    sum=$(sha256sum "$korvalin_windows_archive" | cut -d' ' -f1)
    # An SDK that scripts/windows-sdk built here (it has no stamp) is kept.
    if [ ! -f "$korvalin_windows_cache/VERSION" ] ||
       { [ -f "$stamp" ] && [ "$(cat "$stamp")" != "$sum" ]; }; then
      local unpack
      mkdir -p "$(dirname "$korvalin_windows_cache")"
      unpack=$(mktemp -d "$(dirname "$korvalin_windows_cache")/unpack.XXXXXX")
      echo "Unpacking $korvalin_windows_archive (sha256 $sum) into $korvalin_windows_cache" >&2
      tar -xJf "$korvalin_windows_archive" -C "$unpack"
      echo "$sum" >"$unpack/korvalin-windows-sdk/ARCHIVE-SHA256"
      rm -rf "$korvalin_windows_cache" build-windows
      mv "$unpack/korvalin-windows-sdk" "$korvalin_windows_cache"
      rmdir "$unpack"
    fi
  fi
  [ -f "$korvalin_windows_cache/VERSION" ] || return 1
  echo "$korvalin_windows_cache"
}

# korvalin_wine_prefix DIR: a private prefix in DIR, made when missing, its
# server kept running for the many short runs that follow (0.5 s instead of
# several seconds each). korvalin_wine_stop ends it.
korvalin_wine_prefix() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  wineserver -p >/dev/null 2>&1 &
  # Start the prefix's services now, their output going nowhere, so that no
  # later run starts them on a stream that someone waits on.
  wine cmd /c exit >/dev/null 2>&1 || true
}

korvalin_wine_stop() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 || true
}

# korvalin_windows_configure SDK: the cross build in build-windows/, with its
# tests (run through Wine) and without benchmarks. CI sets KORVALIN_WERROR=ON.
korvalin_windows_configure() {
  # A build folder made with another SDK keeps that SDK's Qt in its cache:
  # it is configured afresh.
  local fresh=()
  if [ -f build-windows/CMakeCache.txt ] &&
     [ "$(sed -n 's/^KORVALIN_WINDOWS_SDK:[A-Z]*=//p' build-windows/CMakeCache.txt)" != "$1" ]; then
    fresh=(--fresh)
  fi
  cmake "${fresh[@]}" -S . -B build-windows -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-toolchain.cmake" \
    -DKORVALIN_WINDOWS_SDK="$1" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run" \
    -DCMAKE_BUILD_TYPE=Release -DKORVALIN_BUILD_TESTS=ON -DKORVALIN_BUILD_BENCHMARKS=OFF \
    -DKORVALIN_WERROR="${KORVALIN_WERROR:-OFF}" >/dev/null
}
