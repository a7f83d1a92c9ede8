# korvalin_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [SCALE_FACTOR <factor>])
#
# One GoogleTest executable per module. GUI tests get a main() that creates a
# QApplication and run on the offscreen platform; the others get a
# QCoreApplication. SCALE_FACTOR runs a GUI test as on a screen of that scale
# (QT_SCALE_FACTOR). Tests are registered one by one with gtest_discover_tests.
# A cross build lists its tests when CTest runs them (through the emulator),
# not at build time, and may name another platform plugin for GUI tests, whose
# windows may then share one screen and must run one at a time.
if(NOT DEFINED KORVALIN_GUI_TEST_PLATFORM)
  set(KORVALIN_GUI_TEST_PLATFORM offscreen)
endif()
if(CMAKE_CROSSCOMPILING)
  set(korvalin_discovery_mode PRE_TEST)
else()
  set(korvalin_discovery_mode POST_BUILD)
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
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  # Moc runs only where a test declares QObject classes of its own.
  foreach(source IN LISTS T_SOURCES)
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${source} declares REGEX "^[ \t]*Q_OBJECT")
    if(declares)
      set_target_properties(${name} PROPERTIES AUTOMOC ON)
      break()
    endif()
  endforeach()
  # Test discovery passes each property one value: the scale factor goes
  # separately from the environment list.
  set(properties ENVIRONMENT "${T_ENVIRONMENT}" TIMEOUT 300)
  if(T_SCALE_FACTOR)
    list(APPEND properties ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:${T_SCALE_FACTOR}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE ${korvalin_discovery_mode}
    PROPERTIES ${properties} ${lock})
endfunction()
