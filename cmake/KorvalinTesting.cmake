# korvalin_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [SCALE_FACTOR <factor>])
#
# One GoogleTest executable per module. GUI tests get a main() that creates a
# QApplication and run on the offscreen platform; the others get a
# QCoreApplication. SCALE_FACTOR runs a GUI test as on a screen of that scale
# (QT_SCALE_FACTOR). Tests are registered one by one with gtest_discover_tests;
# a cross build registers each suite whole (see below), and may name another
# platform plugin for GUI tests, whose windows may then share one screen and
# must run one at a time.
if(NOT DEFINED KORVALIN_GUI_TEST_PLATFORM)
  set(KORVALIN_GUI_TEST_PLATFORM offscreen)
endif()
if(NOT TARGET GTest::gtest)  # the Windows build makes its own
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

function(korvalin_add_test name)
  cmake_parse_arguments(T "GUI" "SCALE_FACTOR" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set(lock)
  if(T_GUI)
    set(main korvalin_test_main_gui)
    list(APPEND T_ENVIRONMENT "QT_QPA_PLATFORM=${KORVALIN_GUI_TEST_PLATFORM}")
    if(KORVALIN_GUI_TESTS_SHARE_A_SCREEN)  # real windows on one screen take each other's focus
      set(lock RESOURCE_LOCK screen)
    endif()
  else()
    set(main korvalin_test_main_core)
  endif()
  target_link_libraries(${name} PRIVATE korvalin_flags ${main} GTest::gtest GTest::gmock ${T_LIBS})
  # A suite's files are compiled as one: most of each file's compile time goes
  # to GoogleTest's and Qt's headers, which are then read once per suite.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests
    UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
  # Moc runs only where a test declares QObject classes of its own.
  foreach(source IN LISTS T_SOURCES)
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${source} declares REGEX "^[ \t]*Q_OBJECT")
    if(declares)
      set_target_properties(${name} PROPERTIES AUTOMOC ON)
      break()
    endif()
  endforeach()
  if(CMAKE_CROSSCOMPILING)
    # Under the emulator (Wine) every process costs a second or more to
    # start: a suite runs as one test, its cases one after another in one
    # process, and a failure names its case in the suite's output.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}" TIMEOUT 1800 ${lock})
    if(T_SCALE_FACTOR)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:${T_SCALE_FACTOR}")
    endif()
    return()
  endif()
  # Test discovery passes each property one value: the scale factor goes
  # separately from the environment list.
  set(properties ENVIRONMENT "${T_ENVIRONMENT}" TIMEOUT 300)
  if(T_SCALE_FACTOR)
    list(APPEND properties ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:${T_SCALE_FACTOR}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties} ${lock})
endfunction()
