# What `cmake --install` puts where, and the Debian package CPack makes of it
# (scripts/package.sh). The files themselves live in packaging/.
include(GNUInstallDirs)

set(_pkg "${PROJECT_SOURCE_DIR}/packaging")
set(_gen "${PROJECT_BINARY_DIR}/packaging")
set(VRN_MAINTAINER "vrn4750 developers <devel@vrn4750.org>")
set(VRN_APPSTREAM_ID "org.vrn4750.vrn4750")

# The release date in the changelog's form; the manual pages and metainfo take it as it is.
execute_process(COMMAND date -u -R -d "${VRN_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE VRN_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

configure_file("${_pkg}/${VRN_APPSTREAM_ID}.metainfo.xml" "${_gen}/${VRN_APPSTREAM_ID}.metainfo.xml"
               @ONLY)
configure_file("${_pkg}/changelog.in" "${_gen}/changelog" @ONLY)

# Manual pages and the changelog are installed compressed, as Debian wants them; -n keeps the
# archive free of time stamps.
set(_gzipped)
foreach(_page vrn4750 vrn4750-cli vrn4750-sim)
  configure_file("${_pkg}/man/${_page}.1" "${_gen}/man/${_page}.1" @ONLY)
  list(APPEND _gzipped "man/${_page}.1")
endforeach()
list(APPEND _gzipped changelog)
set(_gz_outputs)
foreach(_f IN LISTS _gzipped)
  add_custom_command(OUTPUT "${_gen}/${_f}.gz"
                     COMMAND gzip -9nkf "${_gen}/${_f}"
                     DEPENDS "${_gen}/${_f}"
                     COMMENT "Compressing ${_f}" VERBATIM)
  list(APPEND _gz_outputs "${_gen}/${_f}.gz")
endforeach()
add_custom_target(vrn_install_files ALL DEPENDS ${_gz_outputs})

install(TARGETS vrn4750 vrn4750-cli vrn4750-sim RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${_pkg}/vrn4750.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_pkg}/vrn4750.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${_gen}/${VRN_APPSTREAM_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${_gen}/man/vrn4750.1.gz" "${_gen}/man/vrn4750-cli.1.gz" "${_gen}/man/vrn4750-sim.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${_pkg}/vrn4750-cli.bash-completion"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" RENAME vrn4750-cli)
install(FILES "${_pkg}/copyright" "${_gen}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vrn4750)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VRN_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "service tool for the VRN4750A generator-set controller")
# CPack puts the summary above this as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Reads, edits, writes, saves, loads and prints the configuration of a VRN4750A
generator-set controller over a serial port (Modbus RTU master); watches the
running controller live; reads, prints and clears its event log; sets its
clock and counters; controls it remotely. English or Simplified Chinese.
.
Also holds vrn4750-cli, the same work from the command line, and vrn4750-sim,
a controller simulator on a pseudo-terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The printouts' fonts: Times New Roman and Arial metrics, and the Chinese texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-noto-cjk")
# Qt's own Chinese texts (standard buttons of the dialogs).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
