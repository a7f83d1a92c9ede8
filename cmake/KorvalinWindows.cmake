# The Windows build (cross-built with MinGW-w64, see cmake/mingw-w64-toolchain.cmake).
# Needs KORVALIN_WINDOWS_SDK: a folder with the static Qt (qt6-mingw/) and the
# SQLite amalgamation (sqlite/); scripts/windows-sdk makes one.
if(NOT KORVALIN_WINDOWS_SDK AND DEFINED ENV{KORVALIN_WINDOWS_SDK})
  set(KORVALIN_WINDOWS_SDK $ENV{KORVALIN_WINDOWS_SDK})
endif()
if(NOT EXISTS "${KORVALIN_WINDOWS_SDK}/sqlite/sqlite3.c")
  message(FATAL_ERROR "KORVALIN_WINDOWS_SDK must name the Windows SDK folder (scripts/windows-sdk makes it)")
endif()

# Programs carry their runtime (libgcc, libstdc++, winpthread) and Qt inside:
# they import only the system's own DLLs.
target_link_options(korvalin_flags INTERFACE -static $<$<CONFIG:Release>:-s>)
# Wide Win32 API by default; no min/max macros from windows.h.
target_compile_definitions(korvalin_flags INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)

# Qt Core links the system library "version", a name that here would pick the
# project's own target of that name: hand the linker the system's one.
get_target_property(korvalin_qt_core_links Qt6::Core INTERFACE_LINK_LIBRARIES)
string(REPLACE "$<LINK_ONLY:version>" "$<LINK_ONLY:-lversion>" korvalin_qt_core_links "${korvalin_qt_core_links}")
set_target_properties(Qt6::Core PROPERTIES INTERFACE_LINK_LIBRARIES "${korvalin_qt_core_links}")

# SQLite from the amalgamation, under the name find_package(SQLite3) gives on Linux.
enable_language(C)
add_library(korvalin_sqlite3 STATIC ${KORVALIN_WINDOWS_SDK}/sqlite/sqlite3.c)
target_include_directories(korvalin_sqlite3 SYSTEM PUBLIC ${KORVALIN_WINDOWS_SDK}/sqlite)
target_compile_definitions(korvalin_sqlite3 PRIVATE SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION)
target_compile_options(korvalin_sqlite3 PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS korvalin_sqlite3)

# GoogleTest from Debian's sources, built with the same compiler.
if(KORVALIN_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  # Defines GTest::gtest and GTest::gmock as find_package(GTest) does.
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# Widget tests run on the windows platform (under Wine on a virtual X screen:
# the static Qt has no offscreen platform, and the minimal one activates no window).
set(KORVALIN_GUI_TEST_PLATFORM windows)
set(KORVALIN_GUI_TESTS_SHARE_A_SCREEN ON)

