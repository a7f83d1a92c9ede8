# The Windows setup program, build-windows/korvalin-<version>-setup.exe, made
# by NSIS from packaging/windows/korvalin.nsi: `cmake --build build-windows --target korvalin_setup`.
find_program(KORVALIN_MAKENSIS makensis REQUIRED)
set(korvalin_setup ${PROJECT_BINARY_DIR}/korvalin-${PROJECT_VERSION}-setup.exe)
set(korvalin_nsi ${PROJECT_SOURCE_DIR}/packaging/windows/korvalin.nsi)
add_custom_command(
  OUTPUT ${korvalin_setup}
  COMMAND ${KORVALIN_MAKENSIS} -V2 -INPUTCHARSET UTF8
    -DVERSION=${PROJECT_VERSION}
    -DBIN_DIR=$<TARGET_FILE_DIR:korvalin>
    -DICON=${PROJECT_SOURCE_DIR}/assets/korvalin.ico
    -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE
    -DOUT_FILE=${korvalin_setup}
    ${korvalin_nsi}
  DEPENDS ${korvalin_nsi} korvalin korvalin-sorgu ${PROJECT_SOURCE_DIR}/assets/korvalin.ico
    ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Making the setup program"
  VERBATIM)
add_custom_target(korvalin_setup DEPENDS ${korvalin_setup})
