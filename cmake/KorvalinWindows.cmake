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
# Each program carries all of its code, so a release build is optimised for
# size, as scripts/windows-sdk builds its Qt (0.09 MB less in
# korvalin-sorgu.exe, 0.06 MB in korvalin.exe). Link-time
# optimisation is not used: MinGW-w64's GCC 12 stops with an internal error
# on our templates.
target_compile_options(korvalin_flags INTERFACE $<$<CONFIG:Release>:-Os>)
# Wide Win32 API by default; no min/max macros from windows.h.
target_compile_definitions(korvalin_flags INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)

# SQLite from the amalgamation, under the name find_package(SQLite3) gives on Linux.
# Built for size with one section a function, so the linker drops what the
# programs never call, and without the parts they never use (only options
# that SQLite documents as safe with the amalgamation): about 0.55 MB less
# in each program.
enable_language(C)
add_library(korvalin_sqlite3 STATIC ${KORVALIN_WINDOWS_SDK}/sqlite/sqlite3.c)
target_include_directories(korvalin_sqlite3 SYSTEM PUBLIC ${KORVALIN_WINDOWS_SDK}/sqlite)
target_compile_definitions(korvalin_sqlite3 PRIVATE
  SQLITE_THREADSAFE=1 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_MEMSTATUS=0
  SQLITE_OMIT_DEPRECATED SQLITE_OMIT_SHARED_CACHE SQLITE_OMIT_PROGRESS_CALLBACK
  SQLITE_OMIT_DECLTYPE SQLITE_OMIT_JSON)
target_compile_options(korvalin_sqlite3 PRIVATE -w $<$<CONFIG:Release>:-Os> -ffunction-sections -fdata-sections)
add_library(SQLite::SQLite3 ALIAS korvalin_sqlite3)

# Boost's header-only libraries (Asio, Beast: korvalin-sunucu) from Debian's
# libboost-dev, under the name find_package(Boost) gives on Linux. Only
# boost/ is shown to the cross compiler, through a folder of the build tree
# holding a link to it: /usr/include itself would put Linux's C headers in
# place of MinGW-w64's.
file(STRINGS /usr/include/boost/version.hpp korvalin_boost_version REGEX "^#define BOOST_VERSION [0-9]+$")
string(REGEX REPLACE "^#define BOOST_VERSION ([0-9]+)$" "\\1" korvalin_boost_version "${korvalin_boost_version}")
if(NOT korvalin_boost_version OR korvalin_boost_version LESS 107400)
  message(FATAL_ERROR "korvalin-sunucu needs Boost 1.74 or later in /usr/include/boost (libboost-dev)")
endif()
set(korvalin_boost_include ${PROJECT_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${korvalin_boost_include})
file(CREATE_LINK /usr/include/boost ${korvalin_boost_include}/boost SYMBOLIC)
add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers SYSTEM INTERFACE ${korvalin_boost_include})
# Asio picks its Win32 calls by the oldest Windows it must run on: Windows
# 10, as the programs' manifests declare.
target_compile_definitions(Boost::headers INTERFACE _WIN32_WINNT=0x0A00)

# The details every program carries in its version resource.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/copyright korvalin_copyright_line ENCODING UTF-8
  REGEX "^Copyright: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright: (.*)$" "\\1" korvalin_copyright_years "${korvalin_copyright_line}")
set(KORVALIN_PUBLISHER "Korvalin geliştiricileri")
set(KORVALIN_COPYRIGHT "© ${korvalin_copyright_years}")
set(KORVALIN_LICENSE "GPL-3.0-or-later")
set(KORVALIN_LICENSE_TEXT "GNU Genel Kamu Lisansı, sürüm 3 ya da (seçiminize göre) daha sonraki bir sürüm")

# korvalin_windows_program(TARGET DESCRIPTION): gives the program its icon
# (assets/windows/PROGRAM.ico, every size Explorer, the Start menu and the
# taskbar ask for), its version resource with the Turkish DESCRIPTION and its
# application manifest (packaging/windows/program.rc.in, program.manifest.in).
function(korvalin_windows_program target description)
  get_target_property(KORVALIN_PROGRAM ${target} OUTPUT_NAME)
  if(NOT KORVALIN_PROGRAM)
    set(KORVALIN_PROGRAM ${target})
  endif()
  set(KORVALIN_PROGRAM_DESCRIPTION "${description}")
  set(KORVALIN_PROGRAM_ICON ${PROJECT_SOURCE_DIR}/assets/windows/${KORVALIN_PROGRAM}.ico)
  set(KORVALIN_PROGRAM_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${KORVALIN_PROGRAM_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in
    ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  # windres sees neither the icon nor the manifest as inputs of its own.
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc APPEND PROPERTY
    OBJECT_DEPENDS ${KORVALIN_PROGRAM_ICON} ${KORVALIN_PROGRAM_MANIFEST})
endfunction()

# korvalin_windows_messages(TARGET MC): the message table of MC, compiled by
# windmc, among TARGET's resources, so that an event viewer can show the
# events TARGET writes to the Windows event log.
find_program(KORVALIN_WINDMC ${KORVALIN_MINGW_TRIPLET}-windmc REQUIRED)
function(korvalin_windows_messages target mc)
  get_filename_component(name ${mc} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-messages)
  add_custom_command(
    OUTPUT ${dir}/${name}.rc
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    # The table's strings in UTF-16 (-U), as FormatMessageW reads them.
    COMMAND ${KORVALIN_WINDMC} -U -h ${dir} -r ${dir} ${mc}
    DEPENDS ${mc}
    COMMENT "Compiling the message table ${name}.mc"
    VERBATIM)
  target_sources(${target} PRIVATE ${dir}/${name}.rc)
  # The .rc names its table's file relative to its own folder.
  set_property(SOURCE ${dir}/${name}.rc APPEND PROPERTY INCLUDE_DIRECTORIES ${dir})
endfunction()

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

