# The Debian package, built by CPack from an installed tree:
#   cmake --build --preset default --target package   (or: cpack -G DEB in the build folder)
# Its run-time dependencies come from dpkg-shlibdeps.

set(POMI_MAINTAINER "Pomi developers <pomi@pomi.invalid>" CACHE STRING
  "The Debian package's maintainer: a name and an e-mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pomi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pomi developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small pet that lives on your desktop")
# Lines of at most 72 characters: Debian's tools show them as they are.
set(CPACK_PACKAGE_DESCRIPTION
  "Pomi is a desktop companion: a small, round, fluffy creature that walks\n"
  "along the bottoms of your monitors, sits, curls up in a corner to sleep,\n"
  "and can be stroked, picked up and thrown. It is controlled from a tray\n"
  "icon and a small settings window.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${POMI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The overlay uses one of Qt's private widget details, which hold for this Qt release only.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-base-abi (= ${Qt6_VERSION})")
if(POMI_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${POMI_HOMEPAGE}")
endif()

# Debian wants a copyright file and a compressed changelog beside every package's files.
execute_process(COMMAND date -u -R -d ${POMI_RELEASE_DATE} OUTPUT_VARIABLE POMI_CHANGELOG_DATE
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/dist/debian/changelog ${PROJECT_BINARY_DIR}/dist/changelog @ONLY)
execute_process(COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/dist/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_SOURCE_DIR}/dist/debian/copyright ${PROJECT_BINARY_DIR}/dist/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pomi)

include(CPack)
