# Installation (program, desktop entry, icons) and the Debian package:
#   cmake --build <dir> && cpack --config <dir>/CPackConfig.cmake -G DEB
# gives <dir>/spektron_<version>_amd64.deb.
if(TARGET spektron)
  install(TARGETS spektron DESTINATION bin)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/spektron.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/spektron.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/spektron-48.png
  DESTINATION share/icons/hicolor/48x48/apps RENAME spektron.png)

set(CPACK_PACKAGE_NAME spektron)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "SPEKTRON developers")
set(CPACK_PACKAGE_CONTACT "SPEKTRON developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lernprogramm: Impulse und ihre Spektraldichtefunktion")
set(CPACK_PACKAGE_DESCRIPTION
  "SPEKTRON baut eine Zeitfunktion aus zwei Impulsen (Rechteck, Dreieck, 1 - cos²; unverändert oder \
abgeleitet) und zeigt sie zusammen mit ihrer Spektraldichtefunktion U(j w) als Diagramme und als Formeln \
mit den aktuellen Zahlenwerten. Für Übungen in Signale und Systeme.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_NAME spektron)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # spektron_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "SPEKTRON developers")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links come from dpkg-shlibdeps where it exists (it knows renamed packages
# such as the t64 transitions); the packages loaded at run time are named here: the X platform plugin
# (on Debian 12 it ships in libqt6gui6, qt6-qpa-plugins carries the others) and the metric-compatible
# "Arial" the whole layout is measured in.
set(spektron_runtime_packages "qt6-qpa-plugins, fonts-liberation2")
find_program(SPEKTRON_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SPEKTRON_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${spektron_runtime_packages}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), ${spektron_runtime_packages}")
endif()
include(CPack)
