# Installation (program, manual pages, desktop entry, AppStream metadata, icons, documentation, the
# web face) and the Debian package:
#   cmake --build <dir> && cpack --config <dir>/CPackConfig.cmake -G DEB
# gives <dir>/spektron_<version>_amd64.deb.
# The project's contact and home page; packaging/copyright, packaging/changelog and the metainfo name
# the same (tests/package compares them with the built package).
set(SPEKTRON_KONTAKT "SPEKTRON developers <spektron@example.org>")
set(SPEKTRON_HOMEPAGE "https://spektron.example.org/")
# The AppStream id; the desktop entry and the metainfo file carry it as their names.
set(SPEKTRON_APP_ID org.example.spektron)

if(TARGET spektron)
  install(TARGETS spektron DESTINATION bin)
endif()
set(pkg ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${pkg}/${SPEKTRON_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${pkg}/${SPEKTRON_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# The file type of examples (*.spektron); dpkg's trigger of shared-mime-info updates the database.
install(FILES ${pkg}/spektron.mime.xml DESTINATION share/mime/packages RENAME spektron.xml)
install(FILES ${pkg}/spektron.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${pkg}/spektron-48.png DESTINATION share/icons/hicolor/48x48/apps RENAME spektron.png)
install(FILES ${pkg}/copyright DESTINATION share/doc/spektron)

# The web face: the site folder for any web server (/usr/share/spektron/web) and the page in one
# file (/usr/share/spektron/spektron.html). Building them needs emscripten and minutes, the desktop
# program neither, so this build does not make them: scripts/build-web.sh (run by ./test.sh) does,
# and packaging takes them from SPEKTRON_WEB_SITE and SPEKTRON_WEB_DATEI and stops when they are
# missing rather than make a package without its web face.
install(CODE "
  foreach(f \"${SPEKTRON_WEB_SITE}/index.html\" \"${SPEKTRON_WEB_DATEI}\")
    if(NOT EXISTS \"\${f}\")
      message(FATAL_ERROR \"\${f} is missing: build the web face first (scripts/build-web.sh)\")
    endif()
  endforeach()")
install(DIRECTORY ${SPEKTRON_WEB_SITE}/ DESTINATION share/spektron/web PATTERN "*.ttf" EXCLUDE)
install(FILES ${SPEKTRON_WEB_DATEI} DESTINATION share/spektron)
# The site's fonts are those of fonts-liberation2 (a dependency): links to them instead of copies,
# relative as within /usr. Copying the folder onto a server follows them (cp -rL, rsync -L).
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/paket/web-fonts)
foreach(schrift LiberationSans-Regular.ttf LiberationSans-Bold.ttf)
  file(CREATE_LINK ../../../fonts/truetype/liberation2/${schrift} ${CMAKE_BINARY_DIR}/paket/web-fonts/${schrift}
    SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/paket/web-fonts/${schrift} DESTINATION share/spektron/web/fonts)
endforeach()

# Manual pages and the changelog go in compressed with gzip -9n (no name, no time stamp: the same
# bytes on every build). The German page is the default one, the English one is found under "en".
set(gz_dir ${CMAKE_BINARY_DIR}/paket)
set(gz_files)
function(spektron_gzip source target)
  get_filename_component(dir ${target} DIRECTORY)
  string(REGEX REPLACE "\\.gz$" "" plain ${target})
  add_custom_command(OUTPUT ${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND gzip -9nf ${plain}
    DEPENDS ${source} VERBATIM)
  set(gz_files ${gz_files} ${target} PARENT_SCOPE)
endfunction()
spektron_gzip(${PROJECT_SOURCE_DIR}/man/spektron.1 ${gz_dir}/man/de/spektron.1.gz)
spektron_gzip(${PROJECT_SOURCE_DIR}/man/en/spektron.1 ${gz_dir}/man/en/spektron.1.gz)
spektron_gzip(${pkg}/changelog ${gz_dir}/changelog.gz)
add_custom_target(spektron_paketdateien ALL DEPENDS ${gz_files})
install(FILES ${gz_dir}/man/de/spektron.1.gz DESTINATION share/man/man1)
install(FILES ${gz_dir}/man/en/spektron.1.gz DESTINATION share/man/en/man1)
install(FILES ${gz_dir}/changelog.gz DESTINATION share/doc/spektron)

set(CPACK_PACKAGE_NAME spektron)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "SPEKTRON developers")
set(CPACK_PACKAGE_CONTACT "${SPEKTRON_KONTAKT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lernprogramm: Impulse und ihre Spektraldichtefunktion")
# One line of the extended description per line here (Debian wants them below 80 characters).
set(CPACK_PACKAGE_DESCRIPTION
"SPEKTRON baut eine Zeitfunktion aus zwei Impulsen (Rechteck, Dreieck,
1 - cos²; unverändert oder abgeleitet) und zeigt sie zusammen mit ihrer
Spektraldichtefunktion U(j w) als Diagramme und als Formeln mit den
aktuellen Zahlenwerten. Für Übungen in Signale und Systeme.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_NAME spektron)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # spektron_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SPEKTRON_KONTAKT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SPEKTRON_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binary links come from dpkg-shlibdeps where it exists (it knows renamed packages
# such as the t64 transitions); the packages loaded at run time are named here: the X platform plugin
# (on Debian 12 it ships in libqt6gui6, qt6-qpa-plugins carries the others), the metric-compatible
# "Arial" the whole layout is measured in, and the toolkit's own translations of its dialogs.
set(spektron_runtime_packages "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n")
find_program(SPEKTRON_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SPEKTRON_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${spektron_runtime_packages}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), ${spektron_runtime_packages}")
endif()
include(CPack)
