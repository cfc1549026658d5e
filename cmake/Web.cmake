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
if(GEOMOVIES_TESTS)
  enable_testing()
  add_subdirectory(tests/web)
endif()
