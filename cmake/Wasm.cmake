# Settings of the WebAssembly build (emcmake, Debian's emscripten). One set of flags for every target,
# so that emscripten builds or fetches its system libraries in one configuration only.
#   -fwasm-exceptions      the core throws std::out_of_range; wasm's own exceptions cost nothing
#                          on the normal path (the JavaScript emulation wraps every call)
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# Programs run under node (tests, benchmark): one .js file with the module inside (emscripten's loader
# cannot read a separate .wasm file under current node), and main's return value as the exit code.
set(SPEKTRON_WASM_NODE_LINK -sENVIRONMENT=node -sSINGLE_FILE=1 -sEXIT_RUNTIME=1)
# Plain node: emcmake's emulator setting adds a flag that current node refuses.
find_program(SPEKTRON_NODE NAMES node nodejs REQUIRED)

# GoogleTest built from Debian's sources (package googletest) with the same compiler.
set(SPEKTRON_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the wasm build")
if(EXISTS ${SPEKTRON_GTEST_SOURCE}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  add_subdirectory(${SPEKTRON_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(GTest_FOUND TRUE)
else()
  message(STATUS "no GoogleTest sources in ${SPEKTRON_GTEST_SOURCE}: wasm tests not built")
endif()
