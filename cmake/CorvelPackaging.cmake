# What a Linux distribution expects beside the programs: manuals made from each program's --help,
# the desktop entry, AppStream metadata with releases from CHANGELOG.md, icons, the Debian copyright
# and changelog, and CPack's Debian package of it all (scripts/package.sh).
set(CORVEL_APP_ID games.corvel.Corvel)
set(CORVEL_MAINTAINER "The Corvel developers <developers@corvel.games>")
set(CORVEL_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
include(cmake/CorvelReleases.cmake)
corvel_read_changelog(${CMAKE_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md
  ${CORVEL_PACKAGING_DIR}/runtime-packages.txt)

set(CORVEL_METAINFO ${CMAKE_BINARY_DIR}/packaging/${CORVEL_APP_ID}.metainfo.xml)
configure_file(${CORVEL_PACKAGING_DIR}/${CORVEL_APP_ID}.metainfo.xml.in ${CORVEL_METAINFO} @ONLY)
file(WRITE ${CMAKE_BINARY_DIR}/packaging/changelog "${CORVEL_DEBIAN_CHANGELOG}")

# Manuals: help2man turns each program's --help and --version into its page, so the two never
# disagree; packaging/man/PROGRAM.h2m adds the description and the files.
find_program(CORVEL_HELP2MAN help2man)
find_program(CORVEL_GZIP gzip)
set(CORVEL_MANUALS "")
function(corvel_manual program section)
  if(NOT CORVEL_HELP2MAN OR NOT CORVEL_GZIP)
    return()
  endif()
  set(page ${CMAKE_BINARY_DIR}/man/${program}.${section})
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
      ${CORVEL_HELP2MAN} --no-info --section=${section} --include=${CORVEL_PACKAGING_DIR}/man/${program}.h2m
      --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${CORVEL_GZIP} -9nf ${page}
    DEPENDS ${program} ${CORVEL_PACKAGING_DIR}/man/${program}.h2m
    COMMENT "Writing the manual ${program}(${section})")
  add_custom_target(${program}_manual ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
if(NOT CORVEL_HELP2MAN)
  message(STATUS "help2man not found: no manuals (scripts/install-deps.sh installs it)")
endif()
corvel_manual(corvel 6)
foreach(tool corvel-levels corvel-content corvel-palette corvel-sounds)
  corvel_manual(${tool} 1)
endforeach()

# The desktop files and icons. The window icon stays among the resources (Icons/corvel.png).
install(FILES ${CORVEL_PACKAGING_DIR}/${CORVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CORVEL_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 48 64 128 256 512)
  install(FILES ${CORVEL_PACKAGING_DIR}/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${CORVEL_APP_ID}.png)
endforeach()
install(FILES ${CORVEL_PACKAGING_DIR}/icons/corvel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${CORVEL_APP_ID}.svg)

# Debian's documentation folder: the copyright and the changelog (compressed, without a timestamp).
set(debian_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${debian_changelog}
  COMMAND ${CORVEL_GZIP} -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > ${debian_changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md VERBATIM)
add_custom_target(corvel_debian_changelog ALL DEPENDS ${debian_changelog})
install(FILES ${debian_changelog} ${CORVEL_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/corvel)

# The Debian package. Libraries come from dpkg-shlibdeps; the fonts from runtime-packages.txt.
file(STRINGS ${CORVEL_PACKAGING_DIR}/runtime-packages.txt runtime_packages REGEX "^[a-z0-9]")
list(JOIN runtime_packages ", " runtime_depends)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${CORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CORVEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loop puzzle game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Corvel is a puzzle game on a grid of square tiles, some showing a number from
0 to 4. The player draws sides between the dots until every number has that
many drawn sides around it and the sides form closed loops. It has hand-made
worlds unlocked with stars, a random puzzle of growing size, four daily
puzzles, hints, undo and redo, a tutorial and sixteen languages.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://corvel.games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${runtime_depends}")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
