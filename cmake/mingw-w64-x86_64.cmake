# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix-threads
# variant, which std::thread needs), against the libraries that scripts/windows-deps.sh
# builds into one prefix (Qt, libsodium, nlohmann-json, GoogleTest).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The prefix comes from the environment so that try_compile projects see it too.
if(DEFINED ENV{POMI_MINGW_PREFIX} AND NOT "$ENV{POMI_MINGW_PREFIX}" STREQUAL "")
  set(POMI_MINGW_PREFIX "$ENV{POMI_MINGW_PREFIX}")
else()
  set(POMI_MINGW_PREFIX "$ENV{HOME}/.cache/pomi/mingw-6.4.2")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${POMI_MINGW_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must find the prefix's libsodium, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${POMI_MINGW_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Qt's tools (moc, rcc, uic) are the host's, of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
