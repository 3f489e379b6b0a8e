# What `cmake --install` puts under the prefix: the program, its desktop
# entry, icon and project file type (when the user interface is built),
# tarnwick-convert and its manual page; and the Debian package of it all.
include(GNUInstallDirs)

# The manual page is installed compressed, as Debian keeps them: at the highest
# level and without the file's name and time (-n), so a build of the same page
# gives the same bytes.
find_program(TARNWICK_GZIP gzip REQUIRED)
set(TARNWICK_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/man/tarnwick-convert.1)
add_custom_command(OUTPUT ${TARNWICK_MAN_PAGE}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/tarnwick-convert.1 ${TARNWICK_MAN_PAGE}
  COMMAND ${TARNWICK_GZIP} -9nf ${TARNWICK_MAN_PAGE}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/tarnwick-convert.1
  COMMENT "Compressing the manual page of tarnwick-convert" VERBATIM)
add_custom_target(tarnwick_man_page ALL DEPENDS ${TARNWICK_MAN_PAGE}.gz)

install(TARGETS tarnwick-convert RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TARNWICK_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARNWICK_UI)
  install(TARGETS tarnwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/tarnwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/tarnwick.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The .vbp type the desktop entry names; the Debian packages of the MIME and
  # desktop databases update them by trigger when the package is installed.
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/tarnwick.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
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
