# Unix: POSIX files and sockets, the desktop's own programs, Qt for the rest.
target_sources(korvalin_platform PRIVATE
  unix/StandardStreams.cpp
  unix/StandardInput.cpp
  unix/StopRequests.cpp
  unix/OpenFiles.cpp
  unix/Processors.cpp unix/CgroupCpuLimit.h
  unix/SocketOptions.cpp
  unix/ServiceManager.cpp
  unix/UserLocale.cpp
  unix/UiLanguages.cpp
  unix/FileSystem.cpp
  unix/HostNetwork.cpp
  unix/KnownProgramFinder.h unix/KnownProgramFinder.cpp
  unix/Terminator.cpp
  unix/ProcessStarter.cpp)
target_sources(korvalin_platform_gui PRIVATE
  unix/DesktopShellOpen.cpp
  unix/ModalMessageBox.cpp)
