# The Windows program's folder: pomi.exe with the Qt DLLs and plugins it loads and the
# compiler's runtime DLLs, so that it runs on a Windows machine that has none of them.
#   cmake --build --preset windows --target deploy   (writes build/windows/deploy)
# The installer (WindowsInstaller.cmake) packs the same install rules.

set_target_properties(pomi PROPERTIES WIN32_EXECUTABLE ON)
install(TARGETS pomi RUNTIME DESTINATION .)

# The Qt libraries Pomi links, and the plugins Qt loads from the program's folder: the
# window system, the native style, the picture formats and TLS.
foreach(module Core Gui Widgets Network)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
set(POMI_QT_PLUGINS
  platforms/qwindows.dll
  styles/qwindowsvistastyle.dll
  imageformats/qgif.dll
  imageformats/qico.dll
  tls/qschannelbackend.dll
  tls/qcertonlybackend.dll)
foreach(plugin IN LISTS POMI_QT_PLUGINS)
  set(path ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${plugin})
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "Qt plugin ${path} not found: build Qt with scripts/windows-deps.sh")
  endif()
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${path} DESTINATION ${folder})
endforeach()

# The pet import's libraries (scripts/windows-deps.sh builds them as DLLs) and the zlib
# they share, Debian's own for mingw-w64.
foreach(pattern libarchive*.dll libexpat*.dll libpng16*.dll)
  file(GLOB dll ${QT6_INSTALL_PREFIX}/bin/${pattern})
  if(NOT dll)
    message(FATAL_ERROR "${pattern} not found in ${QT6_INSTALL_PREFIX}/bin: build it with scripts/windows-deps.sh")
  endif()
  install(FILES ${dll} DESTINATION .)
endforeach()
find_file(POMI_ZLIB_DLL zlib1.dll PATHS /usr/x86_64-w64-mingw32/lib PATH_SUFFIXES bin REQUIRED)
install(FILES ${POMI_ZLIB_DLL} DESTINATION .)

# The compiler's runtime, which Qt's DLLs and pomi.exe share.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE ${path} OR NOT EXISTS ${path})
    message(FATAL_ERROR "The compiler's ${dll} not found (Debian: g++-mingw-w64-x86-64-posix)")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()
# The DLLs come with their debugging information, which no user needs: a third of the size.
install(CODE "
  file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)")

# Where the tests find the same DLLs without a deployed folder.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(POMI_MINGW_RUNTIME_DIR ${path} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(POMI_MINGW_PTHREAD_DIR ${path} DIRECTORY)

add_custom_target(deploy
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PROJECT_BINARY_DIR}/deploy
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${PROJECT_BINARY_DIR}/deploy --strip
  DEPENDS pomi
  COMMENT "Gathering pomi.exe and its DLLs in ${PROJECT_BINARY_DIR}/deploy"
  VERBATIM)
