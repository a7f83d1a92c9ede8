# What `cmake --install` puts on a system, and the Debian package CPack makes
# of it. Only the two programs and their desktop files are installed: the
# database tool, the artwork program, tests and benchmarks stay in the build.
set(korvalin_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

# The desktop entry and the metainfo carry the application id in their names
# and texts; both are made from templates that name it once.
configure_file(${korvalin_packaging_dir}/korvalin.desktop.in
  ${CMAKE_CURRENT_BINARY_DIR}/packaging/${KORVALIN_APP_ID}.desktop @ONLY)
configure_file(${korvalin_packaging_dir}/korvalin.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/packaging/${KORVALIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${KORVALIN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${KORVALIN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon renders drawn at each size by the artwork program.
foreach(size 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/apps/korvalin.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${KORVALIN_APP_ID}.png)
endforeach()

# The pictures the metainfo's screenshots show, for software centres without
# network access.
install(FILES
    ${PROJECT_SOURCE_DIR}/docs/screenshot-compact.png
    ${PROJECT_SOURCE_DIR}/docs/screenshot-expanded.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/korvalin)

# The licence terms in the machine-readable form Debian reads.
install(FILES ${korvalin_packaging_dir}/copyright
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/korvalin)

# The Debian changelog: its newest entry names the package's version, the
# project's version and a Debian revision ("4.0.0-1"). A new project version
# without a changelog entry for it stops the configure step, so the two
# cannot part.
set(korvalin_changelog ${korvalin_packaging_dir}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${korvalin_changelog})
file(STRINGS ${korvalin_changelog} korvalin_changelog_top LIMIT_COUNT 1)
if(NOT korvalin_changelog_top MATCHES "^korvalin \\(([^)]+)-([^)-]+)\\) ")
  message(FATAL_ERROR "packaging/changelog: the first line is not \"korvalin (VERSION-REVISION) ...\": ${korvalin_changelog_top}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is for ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}: add an entry for ${PROJECT_VERSION}-1")
endif()
set(KORVALIN_DEBIAN_REVISION ${CMAKE_MATCH_2})

# Manual pages and the changelog, compressed as Debian ships them (-n: no name
# or time stamp, so the package is the same from one build to the next).
find_program(KORVALIN_GZIP gzip REQUIRED)
set(korvalin_manuals)
set(korvalin_pages korvalin.1 korvalin-sorgu.1)
if(TARGET korvalin-sunucu)
  list(APPEND korvalin_pages korvalin-sunucu.1)
  # The server's systemd unit; the package does not enable it.
  install(FILES ${korvalin_packaging_dir}/korvalin-sunucu.service
    DESTINATION lib/systemd/system)
endif()
# korvalin_gzip(SOURCE OUTPUT): OUTPUT is SOURCE compressed with gzip -9n.
function(korvalin_gzip source output)
  get_filename_component(name ${output} NAME_WLE)
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${dir}/${name}
    COMMAND ${KORVALIN_GZIP} -9nf ${dir}/${name}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
endfunction()
foreach(page ${korvalin_pages})
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.gz)
  korvalin_gzip(${korvalin_packaging_dir}/${page} ${compressed})
  list(APPEND korvalin_manuals ${compressed})
endforeach()
add_custom_target(korvalin_manual_pages ALL DEPENDS ${korvalin_manuals})
install(FILES ${korvalin_manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(korvalin_changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.Debian.gz)
korvalin_gzip(${korvalin_changelog} ${korvalin_changelog_gz})
add_custom_target(korvalin_changelog ALL DEPENDS ${korvalin_changelog_gz})
install(FILES ${korvalin_changelog_gz} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/korvalin)

# lintian tags that do not apply to this package, each with its reason
# beside it in the file.
install(FILES ${korvalin_packaging_dir}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME korvalin)

# Directories a package creates are 0755 whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The Debian package: build/korvalin_<version>-<revision>_<arch>.deb through
# scripts/package.
set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)  # the description holds quotes
set(CPACK_PACKAGE_NAME korvalin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korvalin geliştiricileri")
set(CPACK_PACKAGE_CONTACT "Korvalin geliştiricileri <dev@korvalin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Istanbul licence plate registration office lookup")
set(CPACK_PACKAGE_DESCRIPTION "Korvalin answers one question: which Istanbul district registration office
issued a given licence plate of province 34. Type a plate such as 34 ABC 12
into the window and press Enter; it shows the office, or \"Verilmedi\" (not
issued) when that letter series was never allocated. korvalin-sorgu gives
the same answer on the command line, as text, TSV or JSON; korvalin-sunucu
serves it over HTTP (a JSON API and a web page) and to assistants (MCP),
with a systemd unit that is not enabled by default.

Türkçe: İstanbul plakasını hangi ilçe tescil bürosunun verdiğini gösterir.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KORVALIN_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# Libraries come from dpkg-shlibdeps. The window names its faces ("Arial",
# "MS Sans Serif") and finds them as Liberation Sans and DejaVu Sans: fonts
# no library scan can see, so they are named here; so is the Wayland platform
# plugin, which Qt loads by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-wayland")
# Maintainer scripts that look after korvalin-sunucu.service as debhelper's
# would (restart on upgrade if it runs, stop on removal, forget on purge;
# never enable); STRICT_PERMISSION makes them 0755 and the rest 0644.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${korvalin_packaging_dir}/maintainer-scripts/postinst
  ${korvalin_packaging_dir}/maintainer-scripts/prerm
  ${korvalin_packaging_dir}/maintainer-scripts/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
