# `cpack --config build/CPackConfig.cmake` builds a Debian package: the program,
# a starter that opens ~/Vornaly as the working folder, a desktop entry, and
# the demo folder's files under /usr/share/vornaly/demo.
add_subdirectory(${PROJECT_SOURCE_DIR}/packaging/starter ${PROJECT_BINARY_DIR}/starter)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/vornaly.desktop DESTINATION share/applications)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/demo/ DESTINATION share/vornaly/demo
        PATTERN "Protokol" EXCLUDE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornaly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "School physics department <physics@school.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Timed physics test for the 9th class: vectors")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins, libc6, libstdc++6, fonts-liberation2, fonts-urw-base35, fonts-dejavu-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
