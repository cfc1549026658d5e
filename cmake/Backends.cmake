# Which forms backends a tree builds, and the libraries that are built once for each.
#
# The desktop tree builds the Qt backend, and the browser's backend on its headless page
# too when its tests are built, so that the program's own tests run on both (the sanitized
# tree leaves it out, for its build time); the browser tree builds the browser's backend
# alone. A library without a toolkit of its own is built
# once per backend, as NAME.qt and NAME.web, each linking the same backend's versions of
# the libraries it needs: so every include path holds exactly one backend.
if(EMSCRIPTEN)
  set(GEOMOVIES_BACKENDS web)
else()
  option(GEOMOVIES_NATIVE_WEB_BACKEND "Also build the browser's backend natively, on its headless page" ${GEOMOVIES_TESTS})
  set(GEOMOVIES_BACKENDS qt)
  if(GEOMOVIES_NATIVE_WEB_BACKEND)
    list(APPEND GEOMOVIES_BACKENDS web)
  endif()
endif()

# geo_core_library(NAME ROOT dir SOURCES ... [CORE libs...] [LIBS libs...]): NAME.<backend>
# for each backend, with ROOT on its include path; CORE names other such libraries, LIBS
# ordinary ones.
function(geo_core_library name)
  cmake_parse_arguments(L "" "ROOT" "SOURCES;CORE;LIBS" ${ARGN})
  foreach(backend IN LISTS GEOMOVIES_BACKENDS)
    add_library(${name}.${backend} STATIC ${L_SOURCES})
    # Natively the browser's backend serves the tests alone: built only for those that link it.
    if(backend STREQUAL "web" AND NOT EMSCRIPTEN)
      set_target_properties(${name}.${backend} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
    target_include_directories(${name}.${backend} PUBLIC ${L_ROOT})
    foreach(core IN LISTS L_CORE)
      target_link_libraries(${name}.${backend} PUBLIC ${core}.${backend})
    endforeach()
    target_link_libraries(${name}.${backend} PUBLIC ${L_LIBS})
  endforeach()
endfunction()
