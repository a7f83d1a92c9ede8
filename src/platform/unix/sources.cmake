# Unix: POSIX files and sockets, the desktop's own programs, Qt for the rest.
target_sources(korvalin_platform PRIVATE
  unix/standard_streams.cpp
  unix/standard_input.cpp
  unix/stop_requests.cpp
  unix/user_locale.cpp
  unix/file_system.cpp
  unix/host_network.cpp
  unix/KnownProgramFinder.h unix/system_info_finder.cpp
  unix/terminator.cpp
  unix/process_starter.cpp)
target_sources(korvalin_platform_gui PRIVATE
  unix/desktop_shell_open.cpp
  unix/message_box.cpp)
