# The Windows installer, made by CPack with NSIS (Debian: nsis) from the program's folder
# (WindowsDeploy.cmake):
#   cmake --build --preset windows --target package   (writes build/windows/Pomi-<version>-win64.exe)
# It installs under Program Files with a Start-menu entry and an uninstaller listed in
# "Apps"; `/S` installs or uninstalls silently, which is how the update check runs it.

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Pomi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pomi developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A small pet that lives on your desktop")
set(CPACK_PACKAGE_FILE_NAME Pomi-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Pomi)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Pomi)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for a 64-bit program: its registry entries land in the native view,
# and it runs where no 32-bit subsystem is installed.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_PACKAGE_NAME Pomi)
set(CPACK_NSIS_DISPLAY_NAME Pomi)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME pomi.exe)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN pomi.exe)
# The Start-menu entry: pomi.exe under the name "Pomi".
set(CPACK_PACKAGE_EXECUTABLES pomi Pomi)
# An update installs over the installed version; asking first would stop a silent one.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL OFF)
# The user's own files (%APPDATA%\Pomi) stay; the start-up entry, which would name a
# program that is gone, goes with the program. (Single quotes: CPack mangles double ones.)
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  DeleteRegValue HKCU 'Software\Microsoft\Windows\CurrentVersion\Run' 'Pomi'
  DeleteRegValue HKCU 'Software\Microsoft\Windows\CurrentVersion\Explorer\StartupApproved\Run' 'Pomi'
]=])

include(CPack)
