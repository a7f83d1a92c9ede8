# The Win32 layers against the system itself (Wine in CI), and the host probe
# over WinSock against a WinSock played by the test.
korvalin_add_test(korvalin_win32_layers_tests
  SOURCES
    win32_layers_test.cpp
    win/host_network_test.cpp
    win/word_bytes_test.cpp
  LIBS korvalin_net korvalin_platform korvalin_test_support)
korvalin_add_test(korvalin_win32_window_layers_tests
  SOURCES win/message_box_test.cpp
  LIBS korvalin_platform_gui Qt6::Widgets
  GUI)
