# The program for the browser: WebAssembly from Emscripten, as a static site in the build
# folder. The program's units are the desktop's; the forms backend is the page's.
if(NOT GEOMOVIES_EXTENDED_CHOSEN STREQUAL "MPFR")
  message(FATAL_ERROR "The browser has no 80-bit arithmetic: the web build takes the MPFR backend")
endif()
set(GEOMOVIES_WASM_DEPS "" CACHE PATH "Where GMP and MPFR for WebAssembly are installed")
if(NOT EXISTS "${GEOMOVIES_WASM_DEPS}/lib/libmpfr.a")
  message(FATAL_ERROR "GMP and MPFR for WebAssembly are missing: set GEOMOVIES_WASM_DEPS (scripts/web builds them)")
endif()
add_library(geo_mpfr INTERFACE)
target_include_directories(geo_mpfr INTERFACE ${GEOMOVIES_WASM_DEPS}/include)
target_link_libraries(geo_mpfr INTERFACE ${GEOMOVIES_WASM_DEPS}/lib/libmpfr.a ${GEOMOVIES_WASM_DEPS}/lib/libgmp.a)

# Errors are exceptions, as on the desktop: a handler's error ends that handler only.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_subdirectory(src/numeric)
add_subdirectory(src/forms)
add_subdirectory(src/web)
# The numeric tests, run by Node.js, against the hardware backend's recording that the
# desktop tree made (tests/numeric/hardware-trace.txt there).
set(GEOMOVIES_HARDWARE_TRACE "" CACHE FILEPATH "The hardware backend's walk, recorded by extended_trace")
if(GEOMOVIES_TESTS)
  enable_testing()
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(NUMERIC_TESTS ${PROJECT_SOURCE_DIR}/tests/numeric)
  add_executable(test_numeric_wasm ${NUMERIC_TESTS}/ExtendedTest.cpp ${NUMERIC_TESTS}/Real6Test.cpp ${NUMERIC_TESTS}/SineCosineTest.cpp
                                   ${NUMERIC_TESTS}/HardwareTraceTest.cpp)
  target_link_libraries(test_numeric_wasm PRIVATE geo_numeric gtest_main)
  # Node.js reads the recording straight from the file system.
  target_link_options(test_numeric_wasm PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1)
  target_compile_definitions(test_numeric_wasm PRIVATE GEOMOVIES_HARDWARE_TRACE_FILE="${GEOMOVIES_HARDWARE_TRACE}")
  add_test(NAME numeric_in_wasm COMMAND node --no-experimental-fetch $<TARGET_FILE:test_numeric_wasm>)
endif()
