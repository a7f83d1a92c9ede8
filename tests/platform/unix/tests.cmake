# The system-information finder and program start of Unix, and its message box.
korvalin_add_test(korvalin_unix_layers_tests
  SOURCES unix/system_platform_test.cpp
  LIBS korvalin_platform korvalin_test_support Qt6::Test)
korvalin_add_test(korvalin_unix_window_layers_tests
  SOURCES unix/message_box_test.cpp
  LIBS korvalin_platform_gui Qt6::Widgets Qt6::Test
  GUI)
