# The layers, lowest first: a folder never includes one listed after it. The first ones
# use no Qt, and the cross build for Windows (cmake/QtFreeBuild.cmake) builds them alone.
set(POMI_LAYERS_WITHOUT_QT
  src/result
  src/json
  src/files
  src/settingkeys
  ui/engine2d
  ui/engine
  src/platform
  src/app/log
)
set(POMI_LAYERS_WITH_QT
  src/app/conf
  src/petimport
  src/app/utils
  src/app/tray
  src/app/cmd
  src/app/update
  ui/settings
  ui/overlay
  src/main
)

# Adds the given layers' folders in their order.
macro(pomi_add_layers)
  foreach(layer IN LISTS ${ARGN})
    add_subdirectory(${layer})
  endforeach()
endmacro()
