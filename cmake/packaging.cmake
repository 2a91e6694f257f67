# The Debian package, built from an installed tree by `cpack -G DEB` (see
# scripts/package.sh): zeb-reading_VERSION_ARCH.deb.

# zeb_report lives with the programs; the command in bin/ is a link to it.
set(ZEB_LINK_DIR ${ZEB_GENERATED_DIR}/commands)
file(MAKE_DIRECTORY ${ZEB_LINK_DIR})
file(RELATIVE_PATH report_from_bin /${ZEB_COMMAND_INSTALL_DIR}
  /${ZEB_PROGRAM_INSTALL_DIR}/zeb_report)
file(CREATE_LINK ${report_from_bin} ${ZEB_LINK_DIR}/zeb_report SYMBOLIC)
install(FILES ${ZEB_LINK_DIR}/zeb_report
  DESTINATION ${ZEB_COMMAND_INSTALL_DIR})

# The copyright file and the changelog where Debian keeps them.
set(ZEB_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zeb-reading)
set(changelog_gz ${ZEB_GENERATED_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/changelog
    > ${changelog_gz}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(package_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${changelog_gz}
  DESTINATION ${ZEB_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeb-reading)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT
  "ZEB READING maintainers <maintainers@users.noreply.c-seed-8699d1f3.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "practice test for the reading section of a standardized test")
# The extended description, one line per control-file line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "ZEB READING practises the reading section of a standardized test on a
Linux terminal of 80 columns by 25 rows. Each practice test has four
passages (prose fiction, humanities, social studies, natural sciences) of
ten questions each, with 35 minutes of test time that carry over when the
student leaves and comes back.
.
A student types zeb-reading and works in a folder of their own: the timed
test, a tutorial with two tries, hints and the explanation of every choice,
a review of the answers, and the score by topic on screen and on the
printer. A teacher reports a class from its students' folders with
zeb_report, as a table, CSV or JSON.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends and Recommends, computed from the staged files by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_dependencies.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
