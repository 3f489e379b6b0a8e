# What `cmake --install` puts under the prefix: the program and its desktop
# entry and icon (when the user interface is built), tarnwick-convert and its
# manual page; and the Debian package that `cpack -G DEB` makes of it.
include(GNUInstallDirs)

install(TARGETS tarnwick-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/tarnwick-convert.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARNWICK_UI)
  install(TARGETS tarnwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/tarnwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/tarnwick.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "Fenmoor Software")
set(CPACK_PACKAGE_CONTACT "Fenmoor Software <tarnwick@fenmoor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turns the forms of a Visual Basic project into Java AWT source")
set(CPACK_PACKAGE_DESCRIPTION "Tarnwick reads the text-saved forms of a Visual Basic project and writes, for \
every form, a Java AWT class that rebuilds its controls, menus, graphics and timers, with a page that embeds it. \
The desktop program tarnwick and the command-line converter tarnwick-convert share one conversion core.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://fenmoor.example/tarnwick")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The shared libraries are found by dpkg-shlibdeps; Qt's SVG plugin, which
# draws the icon, is loaded at run time and has to be named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARNWICK_UI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
endif()
include(CPack)
