# The Windows setup program, build-windows/korvalin-<version>-setup.exe, made
# by NSIS from packaging/windows/: `cmake --build build-windows --target korvalin_setup`.
# It carries the copy of korvalin.exe that writes no file (installed/),
# korvalin-sorgu.exe, korvalin-sunucu.exe and the uninstaller, made first
# from uninstall.nsi.
find_program(KORVALIN_MAKENSIS makensis REQUIRED)
set(korvalin_setup ${PROJECT_BINARY_DIR}/korvalin-${PROJECT_VERSION}-setup.exe)
set(korvalin_uninstaller ${PROJECT_BINARY_DIR}/setup/uninstall.exe)
set(korvalin_setup_dir ${PROJECT_SOURCE_DIR}/packaging/windows)
set(korvalin_setup_pictures ${PROJECT_SOURCE_DIR}/assets/setup)
# The setup's own icon, and the program's for the uninstaller (assets/windows/).
set(korvalin_setup_icon ${PROJECT_SOURCE_DIR}/assets/windows/korvalin-setup.ico)
set(korvalin_uninstaller_icon ${PROJECT_SOURCE_DIR}/assets/windows/korvalin.ico)
set(korvalin_setup_inputs
  ${korvalin_setup_dir}/korvalin-common.nsh
  ${korvalin_setup_pictures}/wizard.bmp ${korvalin_setup_pictures}/wizard@2x.bmp
  ${korvalin_setup_pictures}/header.bmp ${korvalin_setup_pictures}/header@2x.bmp)
set(korvalin_makensis ${KORVALIN_MAKENSIS} -V2 -INPUTCHARSET UTF8
  -DVERSION=${PROJECT_VERSION}
  -DPUBLISHER=${KORVALIN_PUBLISHER}
  -DCOPYRIGHT=${KORVALIN_COPYRIGHT}
  -DPICTURES=${korvalin_setup_pictures})
add_custom_command(
  OUTPUT ${korvalin_uninstaller}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/setup
  COMMAND ${korvalin_makensis} -DICON=${korvalin_uninstaller_icon} -DOUT_FILE=${korvalin_uninstaller}
    ${korvalin_setup_dir}/uninstall.nsi
  DEPENDS ${korvalin_setup_dir}/uninstall.nsi ${korvalin_setup_inputs} ${korvalin_uninstaller_icon}
  COMMENT "Making the uninstaller"
  VERBATIM)
add_custom_command(
  OUTPUT ${korvalin_setup}
  COMMAND ${korvalin_makensis}
    -DICON=${korvalin_setup_icon}
    -DBIN_DIR=$<TARGET_FILE_DIR:korvalin_installed>
    -DSORGU=$<TARGET_FILE:korvalin-sorgu>
    -DSUNUCU=$<TARGET_FILE:korvalin-sunucu>
    -DUNINSTALLER=${korvalin_uninstaller}
    -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
    -DHOMEPAGE=${PROJECT_HOMEPAGE_URL}
    -DOUT_FILE=${korvalin_setup}
    ${korvalin_setup_dir}/korvalin.nsi
  DEPENDS ${korvalin_setup_dir}/korvalin.nsi ${korvalin_setup_inputs} ${korvalin_setup_icon} ${korvalin_uninstaller}
    korvalin_installed korvalin-sorgu korvalin-sunucu ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Making the setup program"
  VERBATIM)
add_custom_target(korvalin_setup DEPENDS ${korvalin_setup})
