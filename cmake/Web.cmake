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

set(GEOMOVIES_WASM_GIFLIB "" CACHE PATH "Where giflib for WebAssembly is installed")
if(NOT EXISTS "${GEOMOVIES_WASM_GIFLIB}/lib/libgif.a")
  message(FATAL_ERROR "giflib for WebAssembly is missing: set GEOMOVIES_WASM_GIFLIB (scripts/web builds it)")
endif()
add_library(geo_giflib INTERFACE)
target_include_directories(geo_giflib INTERFACE ${GEOMOVIES_WASM_GIFLIB}/include)
target_link_libraries(geo_giflib INTERFACE ${GEOMOVIES_WASM_GIFLIB}/lib/libgif.a)

# Errors are exceptions, as on the desktop: a handler's error ends that handler only.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_subdirectory(src)
# The numeric tests, run by Node.js.
if(GEOMOVIES_TESTS)
  enable_testing()
  add_subdirectory(tests)
endif()
# The page's benchmark: the browser's program with its frame-cost hook, beside the site.
if(GEOMOVIES_BENCH)
  add_subdirectory(bench/web)
endif()
