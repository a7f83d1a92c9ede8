# Windows: the Win32 calls, always in their wide forms.
target_sources(korvalin_platform PRIVATE
  win/ConsoleBuffer.h win/console_buffer.cpp
  win/standard_streams.cpp
  win/standard_input.cpp
  win/stop_requests.cpp
  win/user_locale.cpp
  win/file_system.cpp
  win/WinSock.h win/WordBytes.h win/winsock.cpp win/host_network.cpp
  win/Registry.h win/registry.cpp
  win/RegistryFinder.h win/system_info_finder.cpp
  win/terminator.cpp
  win/FileProbe.h win/file_probe.cpp
  win/process_starter.cpp)
target_link_libraries(korvalin_platform PRIVATE ws2_32 advapi32)
target_sources(korvalin_platform_gui PRIVATE
  win/desktop_shell_open.cpp
  win/message_box.cpp)
target_link_libraries(korvalin_platform_gui PRIVATE shell32 user32)
