# pomi_wayland_protocol(<target> <protocol.xml>)
# Generates a protocol's client header and glue code with wayland-scanner and adds them to
# <target>; the header is included as "<protocol-file-name>-client-protocol.h".
include_guard(GLOBAL)
pkg_get_variable(scanner wayland-scanner wayland_scanner)
set(POMI_WAYLAND_SCANNER ${scanner} CACHE INTERNAL "wayland-scanner")
pkg_check_modules(WAYLAND_PROTOCOLS REQUIRED wayland-protocols)
pkg_get_variable(protocols_dir wayland-protocols pkgdatadir)
# Where Debian keeps the protocols that come as files (xdg-shell, xdg-output, ...).
set(POMI_WAYLAND_PROTOCOLS_DIR ${protocols_dir} CACHE INTERNAL "wayland-protocols")
# KDE's, among them the idle protocol that KWin and sway 1.7 offer.
find_package(PlasmaWaylandProtocols REQUIRED)
set(POMI_PLASMA_WAYLAND_PROTOCOLS_DIR ${PLASMA_WAYLAND_PROTOCOLS_DIR} CACHE INTERNAL "plasma-wayland-protocols")

function(pomi_wayland_protocol target xml)
  get_filename_component(name ${xml} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
  set(header ${dir}/${name}-client-protocol.h)
  set(code ${dir}/${name}-protocol.c)
  add_custom_command(
    OUTPUT ${header} ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${POMI_WAYLAND_SCANNER} client-header ${xml} ${header}
    COMMAND ${POMI_WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml}
    VERBATIM)
  target_sources(${target} PRIVATE ${header} ${code})
  target_include_directories(${target} PUBLIC ${dir})
endfunction()
