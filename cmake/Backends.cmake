# Which forms backends a tree builds, and the libraries that are built once for each.
#
# The desktop tree builds the Qt backend, and the browser's backend on its headless page
# too when its tests are built, so that the program's own tests run on both (the sanitized
# tree leaves it out, for its build time); the browser tree builds the browser's backend
# alone. A library without a toolkit of its own is built once per backend, as NAME.qt and
# NAME.web, each linking the same backend's versions of the libraries it needs: so every
# include path holds exactly one backend.
#
# The targets' names follow the folders (docs/architecture.md):
#   geo_FOLDER           a toolkit-free folder built once: geo_numeric, geo_picture, geo_forms
#   geo_FOLDER.BACKEND   a toolkit-free folder built on one backend: geo_program.qt, geo_views.web
#   geo_FOLDER_BACKEND   a folder's part for one backend, its qt/ or web/: geo_views_qt, and
#                        the backends themselves, geo_backend_qt and geo_backend_web
#   geo_apps_APP         an app's wiring; geo_ext_NAME a library from outside
if(EMSCRIPTEN)
  set(GEOMOVIES_BACKENDS web)
else()
  set(GEOMOVIES_BACKENDS qt)
  if(GEOMOVIES_NATIVE_WEB_BACKEND)
    list(APPEND GEOMOVIES_BACKENDS web)
  endif()
endif()

# geo_core_library(NAME ROOT dir SOURCES ... [BACKEND] [CORE libs...] [LIBS libs...]):
# NAME.<backend> for each backend, with ROOT on its include path; BACKEND links the forms
# backend itself (geo_backend_<backend>), CORE names other such libraries, LIBS ordinary ones.
function(geo_core_library name)
  cmake_parse_arguments(L "BACKEND" "ROOT" "SOURCES;CORE;LIBS" ${ARGN})
  foreach(backend IN LISTS GEOMOVIES_BACKENDS)
    add_library(${name}.${backend} STATIC ${L_SOURCES})
    # Natively the browser's backend serves the tests alone: built only for those that link it.
    if(backend STREQUAL "web" AND NOT EMSCRIPTEN)
      set_target_properties(${name}.${backend} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    endif()
    target_include_directories(${name}.${backend} PUBLIC ${L_ROOT})
    if(L_BACKEND)
      target_link_libraries(${name}.${backend} PUBLIC geo_backend_${backend})
    endif()
    foreach(core IN LISTS L_CORE)
      target_link_libraries(${name}.${backend} PUBLIC ${core}.${backend})
    endforeach()
    target_link_libraries(${name}.${backend} PUBLIC ${L_LIBS})
  endforeach()
endfunction()

# geo_backend_part(NAME BACKEND ROOT dir SOURCES ... [LIBS libs...]): geo_NAME_BACKEND, the
# part of the folder NAME for that backend, from its qt/ or web/. The Qt parts are built
# where the tree has the Qt backend; the page's parts in the browser tree alone, since only
# the page's program links them.
function(geo_backend_part name backend)
  cmake_parse_arguments(P "" "ROOT" "SOURCES;LIBS" ${ARGN})
  if(backend STREQUAL "web" AND NOT EMSCRIPTEN)
    return()
  endif()
  if(NOT backend IN_LIST GEOMOVIES_BACKENDS)
    return()
  endif()
  add_library(geo_${name}_${backend} STATIC ${P_SOURCES})
  if(P_ROOT)
    target_include_directories(geo_${name}_${backend} PUBLIC ${P_ROOT})
  endif()
  target_link_libraries(geo_${name}_${backend} PUBLIC ${P_LIBS})
endfunction()

# geo_program_module(NAME SOURCES ... [USES libs...] [LIBS libs...]): a module of the desktop
# program (forms/ProgramModule.h), NAME, built beside the program and installed in
# GEOMOVIES_MODULES_DIR. USES gives the sources their headers and definitions alone: what
# they call of the program's own libraries the program itself holds and exports; LIBS are the
# shared libraries the module links, which the program does not.
include(GNUInstallDirs)
# Two levels below lib/: the package keeps the modules out of what ldconfig lists.
set(GEOMOVIES_MODULES_DIR ${CMAKE_INSTALL_LIBDIR}/geomovies/modules)
function(geo_program_module name)
  cmake_parse_arguments(M "" "" "SOURCES;USES;LIBS" ${ARGN})
  add_library(${name}_objects OBJECT ${M_SOURCES})
  set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${name}_objects PRIVATE ${M_USES} ${M_LIBS})
  add_library(${name} MODULE $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} PRIVATE ${M_LIBS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  install(TARGETS ${name} LIBRARY DESTINATION ${GEOMOVIES_MODULES_DIR})
  # What the module takes from the program, read from the built module: the program exports
  # those symbols alone (geo_program_module_loader), not every one of its own, which the
  # dynamic linker would read and look through at every start.
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.imports
                     COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DMODULE=$<TARGET_FILE:${name}>
                             -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.imports -P ${PROJECT_SOURCE_DIR}/cmake/ModuleImports.cmake
                     DEPENDS ${name} ${PROJECT_SOURCE_DIR}/cmake/ModuleImports.cmake VERBATIM)
endfunction()

# geo_program_module_loader(LIBRARY SOURCE MODULE): LIBRARY, a static library of the program,
# loads MODULE in SOURCE; whatever links LIBRARY exports what MODULE takes from it, and is
# linked again when that changes (SOURCE is compiled again, so LIBRARY changes). In the
# directory that made MODULE.
function(geo_program_module_loader library source module)
  set(imports ${CMAKE_CURRENT_BINARY_DIR}/${module}.imports)
  target_link_options(${library} INTERFACE "LINKER:--dynamic-list=${imports}")
  set_property(SOURCE ${source} APPEND PROPERTY OBJECT_DEPENDS ${imports})
endfunction()
