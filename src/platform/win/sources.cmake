# Windows: the Win32 calls, always in their wide forms.
target_sources(korvalin_platform PRIVATE
  win/ConsoleSink.h win/ConsoleSink.cpp
  win/StandardStreams.cpp
  win/StandardInput.cpp
  win/StopRequests.cpp
  win/OpenFiles.cpp
  win/Processors.cpp
  win/SocketOptions.cpp
  win/ServiceManager.cpp win/ServiceStopRequests.h win/EventLogSink.h win/EventLogSink.cpp
  win/UserLocale.cpp
  win/UiLanguages.cpp
  win/FileSystem.cpp
  win/WinSock.h win/WordBytes.h win/WinSock.cpp win/HostNetwork.cpp
  win/Registry.h win/Registry.cpp
  win/RegistryFinder.h win/RegistryFinder.cpp
  win/Terminator.cpp
  win/FileProbe.h win/FileProbe.cpp
  win/ProcessStarter.cpp)
target_link_libraries(korvalin_platform PRIVATE ws2_32 advapi32)
target_sources(korvalin_platform_gui PRIVATE
  win/DesktopShellOpen.cpp
  win/ModalMessageBox.cpp)
target_link_libraries(korvalin_platform_gui PRIVATE shell32 user32)
