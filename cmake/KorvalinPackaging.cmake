# What `cmake --install` puts on a system, and the Debian packages CPack makes
# of it: one for each program, as install components of the same names
# (korvalin, the window; korvalin-sorgu; korvalin-sunucu). Only the programs
# and their files are installed: the database tool, the artwork program,
# tests and benchmarks stay in the build. Each program's install rule sits
# beside its target (src/app, src/cli, src/server).
set(korvalin_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(korvalin_packages korvalin korvalin-sorgu korvalin-sunucu)

# The desktop entry and the metainfo carry the application id in their names
# and texts; both are made from templates that name it once.
configure_file(${korvalin_packaging_dir}/korvalin.desktop.in
  ${CMAKE_CURRENT_BINARY_DIR}/packaging/${KORVALIN_APP_ID}.desktop @ONLY)
configure_file(${korvalin_packaging_dir}/korvalin.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/packaging/${KORVALIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${KORVALIN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT korvalin)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${KORVALIN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT korvalin)

# The icon renders drawn at each size by the artwork program.
foreach(size 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/apps/korvalin.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${KORVALIN_APP_ID}.png COMPONENT korvalin)
endforeach()

# The pictures the metainfo's screenshots show, for software centres without
# network access.
install(FILES
    ${PROJECT_SOURCE_DIR}/docs/screenshot-compact.png
    ${PROJECT_SOURCE_DIR}/docs/screenshot-expanded.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/korvalin COMPONENT korvalin)

# Shell completions for the two command lines. bash-completion loads a
# command's file on demand from the directory its pkg-config file names
# (taken relative to its prefix, so that the files land under ours); zsh and
# fish read packages' completions from their vendor directories.
set(korvalin_bash_completions_dir ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_get_variable(korvalin_bash_completion_prefix bash-completion prefix)
  pkg_get_variable(korvalin_bash_completions bash-completion completionsdir)
  if(korvalin_bash_completions AND korvalin_bash_completion_prefix)
    cmake_path(IS_PREFIX korvalin_bash_completion_prefix "${korvalin_bash_completions}" NORMALIZE korvalin_under_prefix)
    if(korvalin_under_prefix)
      cmake_path(RELATIVE_PATH korvalin_bash_completions BASE_DIRECTORY "${korvalin_bash_completion_prefix}"
        OUTPUT_VARIABLE korvalin_bash_completions_dir)
    endif()
  endif()
endif()
set(korvalin_completions_dir ${korvalin_packaging_dir}/completions)
set(korvalin_completed korvalin-sorgu)
if(TARGET korvalin-sunucu)
  list(APPEND korvalin_completed korvalin-sunucu)
endif()
foreach(program ${korvalin_completed})
  # Each program's completions go in its own package.
  install(FILES ${korvalin_completions_dir}/bash/${program} DESTINATION ${korvalin_bash_completions_dir}
    COMPONENT ${program})
  install(FILES ${korvalin_completions_dir}/zsh/_${program} DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions
    COMPONENT ${program})
  install(FILES ${korvalin_completions_dir}/fish/${program}.fish
    DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d COMPONENT ${program})
endforeach()


# The Debian changelog: its newest entry names the package's version, the
# project's version and a Debian revision ("4.0.0-2"). A new project version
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
# Each program's manual pages go in its package. The page in packaging/
# (written in English, showing the program's Turkish texts, which everyone
# but an English reader sees) goes in man1, which man finds under every
# locale that has no page of its own; the page in packaging/en/ shows the
# program in English and goes in en/man1, the one in packaging/tr/ is written
# in Turkish and goes in tr/man1: man-db reads a language's folder first under
# that language's locale (en_US, en_GB, tr_TR: it tries the locale, then its
# language).
set(korvalin_manuals)
foreach(package ${korvalin_packages})
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${package}.1.gz)
  korvalin_gzip(${korvalin_packaging_dir}/${package}.1 ${compressed})
  list(APPEND korvalin_manuals ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${package})
  foreach(language en tr)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/${package}.1.gz)
    korvalin_gzip(${korvalin_packaging_dir}/${language}/${package}.1 ${compressed})
    list(APPEND korvalin_manuals ${compressed})
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1 COMPONENT ${package})
  endforeach()
endforeach()
add_custom_target(korvalin_manual_pages ALL DEPENDS ${korvalin_manuals})

# The server's systemd unit; its package does not enable it.
install(FILES ${korvalin_packaging_dir}/korvalin-sunucu.service
  DESTINATION lib/systemd/system COMPONENT korvalin-sunucu)

# The licence terms in the machine-readable form Debian reads, and the
# changelog, in each package's own documentation directory: none depends on
# another, so none can point at another's.
set(korvalin_changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.Debian.gz)
korvalin_gzip(${korvalin_changelog} ${korvalin_changelog_gz})
add_custom_target(korvalin_changelog ALL DEPENDS ${korvalin_changelog_gz})
foreach(package ${korvalin_packages})
  install(FILES ${korvalin_packaging_dir}/copyright ${korvalin_changelog_gz}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${package})
endforeach()

# Directories a package creates are 0755 whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The Debian packages, one for each program, through scripts/package:
# build/<package>_<version>-<revision>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)  # the descriptions hold quotes
set(CPACK_PACKAGE_NAME korvalin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korvalin geliştiricileri")
set(CPACK_PACKAGE_CONTACT "Korvalin geliştiricileri <dev@korvalin.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${korvalin_packages})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KORVALIN_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# Each package's libraries come from dpkg-shlibdeps run on its own program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
foreach(package ${korvalin_packages})
  string(TOUPPER ${package} component)
  set(CPACK_DEBIAN_${component}_PACKAGE_NAME ${package})
endforeach()
# Each description's first line is its summary: CPACK_PACKAGE_DESCRIPTION_SUMMARY
# is left unset, as CPack would put it before all three.
set(korvalin_description_tail "

Korvalin answers one question: which Istanbul district registration office
issued a given licence plate of province 34. The window is in the package
korvalin, the command line in korvalin-sorgu, the server in korvalin-sunucu.

Türkçe: İstanbul plakasını hangi ilçe tescil bürosunun verdiğini gösterir.")

# korvalin: the window. Up to 4.0.0-1 this package held all three programs.
# It recommends the other two: apt installs a new recommendation with the
# upgrade, so a machine that had them keeps them, and a desktop without them
# is an --no-install-recommends away. The window names its faces ("Arial",
# "MS Sans Serif") and finds them as Liberation Sans and DejaVu Sans: fonts
# no library scan can see, so they are named here; so is the Wayland platform
# plugin, which Qt loads by name at run time. Qt's own texts in the window (a
# text box's context menu, a message box's buttons) come in the user's
# language from Qt's catalogues, which it reads from qt6-translations-l10n;
# without them they are Qt's English, and the window's own texts are built in.
set(CPACK_DEBIAN_KORVALIN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_KORVALIN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-wayland")
set(CPACK_DEBIAN_KORVALIN_PACKAGE_RECOMMENDS "korvalin-sorgu, korvalin-sunucu, qt6-translations-l10n")
set(CPACK_DEBIAN_KORVALIN_DESCRIPTION "Istanbul licence plate registration office lookup (window)
A small window: type a plate such as 34 ABC 12 and press Enter; it shows
the district registration office, or \"Verilmedi\" (not issued) when that
letter series was never allocated.${korvalin_description_tail}")

# The command line and the server left korvalin in 4.0.0-2, with the files
# that go with them: each takes its files over from an older korvalin
# (Replaces) and is not unpacked beside one (Breaks), so apt upgrades or
# removes that korvalin first.
set(korvalin_split "korvalin (<< 4.0.0-2)")

set(CPACK_DEBIAN_KORVALIN-SORGU_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_KORVALIN-SORGU_PACKAGE_BREAKS "${korvalin_split}")
set(CPACK_DEBIAN_KORVALIN-SORGU_PACKAGE_REPLACES "${korvalin_split}")
set(CPACK_DEBIAN_KORVALIN-SORGU_DESCRIPTION "Istanbul licence plate registration office lookup (command line)
korvalin-sorgu gives the window's answer for plates given as arguments or
read from standard input, as text, TSV or JSON, and lists an office's
letter series, the offices and the whole table. It needs no display.${korvalin_description_tail}")

# The server's package carries the systemd unit and the maintainer scripts
# that look after it as debhelper's would (restart on upgrade if it runs,
# stop on removal, forget on purge; never enable); STRICT_PERMISSION makes
# them 0755 and the rest 0644.
set(CPACK_DEBIAN_KORVALIN-SUNUCU_PACKAGE_SECTION net)
set(CPACK_DEBIAN_KORVALIN-SUNUCU_PACKAGE_BREAKS "${korvalin_split}")
set(CPACK_DEBIAN_KORVALIN-SUNUCU_PACKAGE_REPLACES "${korvalin_split}")
set(CPACK_DEBIAN_KORVALIN-SUNUCU_DESCRIPTION "Istanbul licence plate registration office lookup (HTTP and MCP server)
korvalin-sunucu serves the lookup over HTTP, as a JSON API and a web page,
and to assistants through the Model Context Protocol. Its systemd unit,
korvalin-sunucu.service, is shipped but not enabled. It needs no display
and no desktop libraries.${korvalin_description_tail}")
set(CPACK_DEBIAN_KORVALIN-SUNUCU_PACKAGE_CONTROL_EXTRA
  ${korvalin_packaging_dir}/maintainer-scripts/postinst
  ${korvalin_packaging_dir}/maintainer-scripts/prerm
  ${korvalin_packaging_dir}/maintainer-scripts/postrm)

include(CPack)
