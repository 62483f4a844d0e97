# The libraries without Qt and their tests, for the cross build (preset windows-cross):
# the 2D engine, the pet engine and the platform layer with its win32 and fake backends.
# The tests run under Wine on a headless desktop (tests/windows).

find_package(Threads REQUIRED)

# nlohmann-json is header-only and the same for every target, but its package points at
# /usr/include, which must not reach a cross compiler: offer only its own folder.
set(POMI_NLOHMANN_JSON_HEADERS /usr/include/nlohmann CACHE PATH "The host's nlohmann-json headers")
if(NOT EXISTS ${POMI_NLOHMANN_JSON_HEADERS}/json.hpp)
  message(FATAL_ERROR "nlohmann-json not found in ${POMI_NLOHMANN_JSON_HEADERS} (Debian: nlohmann-json3-dev)")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/nlohmann-json)
file(CREATE_LINK ${POMI_NLOHMANN_JSON_HEADERS} ${CMAKE_BINARY_DIR}/nlohmann-json/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/nlohmann-json)

pomi_add_layers(POMI_LAYERS_WITHOUT_QT)

if(POMI_BUILD_TESTS)
  enable_testing()
  # GoogleTest from source (Debian: googletest), built with the cross compiler.
  set(POMI_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${POMI_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  add_subdirectory(tests/windows)
endif()
if(POMI_BUILD_BENCH)
  add_subdirectory(bench/windows)
endif()
