# Where `cmake --install` puts Pomi: the GNU installation folders under the prefix
# (/usr/local by default, /usr in the Debian package, which debian/ builds).
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/PomiMetainfo.cmake)

set(POMI_HOMEPAGE "" CACHE STRING
  "Pomi's web address, for the AppStream metainfo and its screenshot (<address>/screenshot.png)")
set(POMI_BUGTRACKER "" CACHE STRING "Where Pomi's faults are reported, for the AppStream metainfo")

set(pomi_dist ${PROJECT_SOURCE_DIR}/dist/linux)
set(pomi_generated ${PROJECT_BINARY_DIR}/dist)
# Not CMAKE_INSTALL_DOCDIR: that is named after the project, and Debian's is the package's.
set(pomi_doc ${CMAKE_INSTALL_DATADIR}/doc/pomi)
set(POMI_FULL_DOC_DIR ${CMAKE_INSTALL_FULL_DATADIR}/doc/pomi)  # named in the manual page

install(TARGETS pomi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${pomi_dist}/com.pomi.app.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

pomi_write_metainfo(${pomi_dist}/com.pomi.app.metainfo.xml.in
  ${pomi_generated}/com.pomi.app.metainfo.xml ${PROJECT_VERSION} ${POMI_RELEASE_DATE}
  "${POMI_HOMEPAGE}" "${POMI_BUGTRACKER}")
install(FILES ${pomi_generated}/com.pomi.app.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages are installed compressed, without a time stamp in the gzip header, so a
# package built twice is the same.
configure_file(${pomi_dist}/pomi.1 ${pomi_generated}/pomi.1 @ONLY)
execute_process(COMMAND gzip -9nf ${pomi_generated}/pomi.1 COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${pomi_generated}/pomi.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The guide ("Make your own pet" in the README) and its example pet, to copy into the
# configuration folder.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${pomi_doc})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/example-pet/ DESTINATION ${pomi_doc}/examples)
