# Install rules for a Linux desktop and the Debian package built from them with cpack.
# Included at the end of the top-level CMakeLists.txt, after the target Ableitung exists.

include(GNUInstallDirs)

set(ABLEITUNG_APP_ID org.example.Ableitung)
set(ABLEITUNG_PAKETIERUNG ${PROJECT_SOURCE_DIR}/packaging)

# qt_standard_project_setup() gives installed programs the search path $ORIGIN:$ORIGIN/../lib for
# a self-contained tree; installed under /usr the program uses the system's Qt and needs none.
set_target_properties(Ableitung PROPERTIES INSTALL_RPATH "")
install(TARGETS Ableitung RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop entry, the icons and the metainfo all go by the application id, so that menus,
# icon themes and software centres find one another's files.
install(FILES ${ABLEITUNG_PAKETIERUNG}/${ABLEITUNG_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ABLEITUNG_PAKETIERUNG}/icons/${ABLEITUNG_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${ABLEITUNG_PAKETIERUNG}/icons/${ABLEITUNG_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ABLEITUNG_PAKETIERUNG}/${ABLEITUNG_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# What Debian expects of every package: the terms of the program and of the parts of others it
# contains, the changelog and the manual page, the last two compressed as gzip -9n makes them
# (no name, no time stamp, so that each build gives the same bytes). The program depends on them
# so that building it, as werkzeuge/paket does, leaves everything the installation takes.
set(ABLEITUNG_DOKU ${CMAKE_INSTALL_DATADIR}/doc/ableitung)
set(ableitung_gepackt)
foreach(datei changelog Ableitung.1)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/paket/${datei}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${ABLEITUNG_PAKETIERUNG}/${datei} ${CMAKE_BINARY_DIR}/paket/${datei}
                     COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/paket/${datei}
                     DEPENDS ${ABLEITUNG_PAKETIERUNG}/${datei} VERBATIM)
  list(APPEND ableitung_gepackt ${CMAKE_BINARY_DIR}/paket/${datei}.gz)
endforeach()
add_custom_target(ableitung_dokumente DEPENDS ${ableitung_gepackt})
add_dependencies(Ableitung ableitung_dokumente)
install(FILES ${ABLEITUNG_PAKETIERUNG}/copyright ${CMAKE_BINARY_DIR}/paket/changelog.gz
        DESTINATION ${ABLEITUNG_DOKU})
install(FILES ${CMAKE_BINARY_DIR}/paket/Ableitung.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# cpack installs through the target "preinstall", which would otherwise build everything, tests
# and benchmarks included; the package needs the program only, and werkzeuge/paket builds it first.
# So do `cmake --build` before installing, as `cmake --install` expects anyway.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ableitung)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Projektgruppe Ableitung")
set(CPACK_PACKAGE_CONTACT "Projektgruppe Ableitung <ableitung@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Funktionen, Sekanten und Ableitung darstellen")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build is RelWithDebInfo; the package carries the program without its debug sections.
set(CPACK_STRIP_FILES ON)

# dpkg's name of the architecture the program is built for: the machine's, or the one of the
# cross toolchain's multiarch folders (arm64 for aarch64-linux-gnu). werkzeuge/paket reads it. On
# a system without dpkg cpack's own guess stands.
find_program(ABLEITUNG_DPKG_ARCHITEKTUR dpkg-architecture)
if(ABLEITUNG_DPKG_ARCHITEKTUR)
  set(ableitung_ziel)
  if(CMAKE_CROSSCOMPILING)
    set(ableitung_ziel -t ${CMAKE_LIBRARY_ARCHITECTURE})
  endif()
  execute_process(COMMAND ${ABLEITUNG_DPKG_ARCHITEKTUR} ${ableitung_ziel} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE ableitung_deb_architektur OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  set(ABLEITUNG_DEB_ARCHITEKTUR ${ableitung_deb_architektur} CACHE INTERNAL "dpkg's architecture of the package")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ABLEITUNG_DEB_ARCHITEKTUR})
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Projektgruppe Ableitung <ableitung@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://ableitung.example.org)
# cpack puts the summary above this text as the first line of the package description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ableitung – Darstellung von Funktionen: ein Lernprogramm für die Schule.
Es zeichnet ein Polynom, den Graphen seiner Differenzenquotienten und eine
Sekante, deren Steigung die Ableitung nachzeichnet.")
# dpkg-shlibdeps finds the Qt libraries the program links; what it loads at run time it cannot
# see: the font the layout is designed for, the platform plugins that open the window, and Qt's
# German translation of its own texts. On Debian 12 libqt6gui6 itself carries xcb and offscreen;
# qt6-qpa-plugins, which it only recommends, holds the others.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins, qt6-translations-l10n")

include(CPack)
