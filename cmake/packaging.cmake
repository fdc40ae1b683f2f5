# `cpack --config build/CPackConfig.cmake` builds a Debian package: the program,
# its starter vornaly-start, a desktop entry with its icon and AppStream
# description, manual pages in English and Belarusian, and the sample class
# lists and background picture under /usr/share/vornaly/demo.
add_subdirectory(${PROJECT_SOURCE_DIR}/packaging/starter ${PROJECT_BINARY_DIR}/starter)

set(VORNALY_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)
set(VORNALY_DOC share/doc/vornaly)
# Only these are copied into a new working folder; whatever else lies in
# demo/ (results files, Protokol written by ./run.sh) stays out.
set(VORNALY_SAMPLES 9a.kl 9b.kl 9v.kl bor6.bmp)
list(TRANSFORM VORNALY_SAMPLES PREPEND ${PROJECT_SOURCE_DIR}/demo/)
install(FILES ${VORNALY_SAMPLES} DESTINATION share/vornaly/demo)
install(FILES ${VORNALY_PACKAGING}/vornaly.desktop ${VORNALY_PACKAGING}/vornaly-sheet.desktop
        DESTINATION share/applications)
install(FILES ${VORNALY_PACKAGING}/invalid.school.vornaly.metainfo.xml DESTINATION share/metainfo)
install(FILES ${VORNALY_PACKAGING}/vornaly.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${VORNALY_PACKAGING}/debian/copyright DESTINATION ${VORNALY_DOC})
install(FILES ${VORNALY_PACKAGING}/vornaly.conf DESTINATION ${VORNALY_DOC}/examples)

# Manual pages and the changelog, compressed as Debian wants them: no time stamp.
set(VORNALY_COMPRESSED)
function(vornaly_gzip source target destination)
    set(output ${PROJECT_BINARY_DIR}/packaging/${target})
    get_filename_component(dir ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND gzip -9nc ${VORNALY_PACKAGING}/${source} > ${output}
        DEPENDS ${VORNALY_PACKAGING}/${source} VERBATIM)
    set(VORNALY_COMPRESSED ${VORNALY_COMPRESSED} ${output} PARENT_SCOPE)
    install(FILES ${output} DESTINATION ${destination})
endfunction()
vornaly_gzip(man/vornaly.1 man/vornaly.1.gz share/man/man1)
vornaly_gzip(man/vornaly-start.1 man/vornaly-start.1.gz share/man/man1)
vornaly_gzip(man/be/vornaly.1 man/be/vornaly.1.gz share/man/be/man1)
vornaly_gzip(man/be/vornaly-start.1 man/be/vornaly-start.1.gz share/man/be/man1)
vornaly_gzip(man/vornaly-sheet.1 man/vornaly-sheet.1.gz share/man/man1)
vornaly_gzip(man/be/vornaly-sheet.1 man/be/vornaly-sheet.1.gz share/man/be/man1)
vornaly_gzip(debian/changelog changelog.gz ${VORNALY_DOC})
add_custom_target(vornaly_compressed_docs ALL DEPENDS ${VORNALY_COMPRESSED})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornaly)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "School physics department <physics@school.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timed physics test for the 9th class: vectors")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
A timed test in physics for pupils of the 9th class on vectors and
operations on vectors, for a school computer class; every text the pupil
sees is in Belarusian. A pupil picks his class list and his name and
answers up to nine tasks in three groups within 600 seconds; the numbers
and pictures are drawn at random for every run.

The desktop entry starts the test in the working folder ~/Vornaly of the
pupil's account, or in one folder for every account set in
/etc/vornaly/vornaly.conf. The marks and the protocols of the runs are
written there as plain text files.")
# The teacher's class sheet opens in the default browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins, libc6, libstdc++6, libgcc-s1, libxcb1, fonts-liberation2, fonts-urw-base35, fonts-dejavu-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The spool folder /var/spool/vornaly: made (sticky, for all) on installing,
# removed on purging when it is empty.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${VORNALY_PACKAGING}/debian/postinst ${VORNALY_PACKAGING}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
