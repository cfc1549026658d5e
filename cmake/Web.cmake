# The program for the browser: WebAssembly from Emscripten, as a static site in the build
# folder. The program's units are the desktop's; the forms backend is the page's.
if(NOT GEOMOVIES_EXTENDED_CHOSEN STREQUAL "MPFR")
  message(FATAL_ERROR "The browser has no 80-bit arithmetic: the web build takes the MPFR backend")
endif()
# geo_wasm_library(NAME VARIABLE WHAT LIBRARIES...): NAME, a library built for WebAssembly
# into the folder that the cache variable VARIABLE names (scripts/web builds them there).
function(geo_wasm_library name variable what)
  set(prefix "${${variable}}")
  foreach(library IN LISTS ARGN)
    if(NOT EXISTS "${prefix}/lib/${library}")
      message(FATAL_ERROR "${what} for WebAssembly is missing: set ${variable} (scripts/web builds it)")
    endif()
    list(APPEND files ${prefix}/lib/${library})
  endforeach()
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${prefix}/include)
  target_link_libraries(${name} INTERFACE ${files})
endfunction()
geo_wasm_library(geo_ext_mpfr GEOMOVIES_WASM_DEPS "GMP and MPFR" libmpfr.a libgmp.a)
geo_wasm_library(geo_ext_giflib GEOMOVIES_WASM_GIFLIB giflib libgif.a)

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
