# Where `cmake --install` puts Pomi: the GNU installation folders under the prefix
# (/usr/local by default, /usr in the Debian package).
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/PomiMetainfo.cmake)

set(POMI_HOMEPAGE "" CACHE STRING
  "Pomi's web address, for the AppStream metainfo and its screenshot (<address>/screenshot.png)")

set(pomi_dist ${PROJECT_SOURCE_DIR}/dist/linux)
set(pomi_generated ${PROJECT_BINARY_DIR}/dist)

install(TARGETS pomi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pomi_dist}/pomi.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

pomi_write_metainfo(${pomi_dist}/com.pomi.app.metainfo.xml.in
  ${pomi_generated}/com.pomi.app.metainfo.xml ${PROJECT_VERSION} ${POMI_RELEASE_DATE} "${POMI_HOMEPAGE}")
install(FILES ${pomi_generated}/com.pomi.app.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages are installed compressed, without a time stamp in the gzip header, so a
# package built twice is the same.
configure_file(${pomi_dist}/pomi.1 ${pomi_generated}/pomi.1 @ONLY)
execute_process(COMMAND gzip -9nf ${pomi_generated}/pomi.1 COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${pomi_generated}/pomi.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
