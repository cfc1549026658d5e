# The catalogues: each language's Qt Linguist file in src/translations/, made by
# make_catalogue into a table for the toolkit-free parts (GEOMOVIES_CATALOGUE_TABLE) and a
# JSON file for the page (in GEOMOVIES_CATALOGUE_JSON_DIR). lupdate first gathers the texts
# the sources mark, so that a text missing from a catalogue fails the build. Both tools run
# on the build machine, also when the program is cross-compiled for the browser.
set(GEOMOVIES_LANGUAGES de fr es pt_BR pl uk ar)
find_program(GEOMOVIES_LUPDATE NAMES lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT GEOMOVIES_LUPDATE)
  message(FATAL_ERROR "Qt's lupdate is missing on the build machine: install qt6-l10n-tools")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)
geo_host_flags(GEOMOVIES_HOST_QT_FLAGS Qt6Core "Qt 6 Core" qt6-base-dev)

set(GEOMOVIES_CATALOGUES)
foreach(language IN LISTS GEOMOVIES_LANGUAGES)
  list(APPEND GEOMOVIES_CATALOGUES ${PROJECT_SOURCE_DIR}/src/translations/geomovies_${language}.ts)
endforeach()
# Where the texts are marked: every source of the program and its additions.
file(GLOB_RECURSE GEOMOVIES_MARKED_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
set(GEOMOVIES_LUPDATE_OPTIONS -silent -no-obsolete -locations none -extensions cpp,h,mjs -tr-function-alias translate+=Tr,translate+=QTr)

set(GEOMOVIES_CATALOGUE_TOOL ${CMAKE_BINARY_DIR}/make_catalogue)
set(GEOMOVIES_CATALOGUE_TABLE ${CMAKE_BINARY_DIR}/generated/CatalogueTable.cpp)
set(GEOMOVIES_CATALOGUE_JSON_DIR ${CMAKE_BINARY_DIR}/generated/languages)
set(extracted ${CMAKE_BINARY_DIR}/generated/extracted.ts)
add_custom_command(OUTPUT ${GEOMOVIES_CATALOGUE_TOOL}
  COMMAND ${GEOMOVIES_HOST_CXX} -std=c++20 -O1 -fPIC -I${PROJECT_SOURCE_DIR}/src/additions
          ${PROJECT_SOURCE_DIR}/src/tools/MakeCatalogue.cpp ${PROJECT_SOURCE_DIR}/src/additions/i18n/Languages.cpp
          ${GEOMOVIES_HOST_QT_FLAGS} -o ${GEOMOVIES_CATALOGUE_TOOL}
  DEPENDS ${PROJECT_SOURCE_DIR}/src/tools/MakeCatalogue.cpp ${PROJECT_SOURCE_DIR}/src/additions/i18n/Languages.cpp
          ${PROJECT_SOURCE_DIR}/src/additions/i18n/Languages.h
  COMMENT "Building the catalogue maker")
set(GEOMOVIES_CATALOGUE_JSON_NAMES languages.json)
foreach(language IN LISTS GEOMOVIES_LANGUAGES)
  list(APPEND GEOMOVIES_CATALOGUE_JSON_NAMES ${language}.json)
endforeach()
list(TRANSFORM GEOMOVIES_CATALOGUE_JSON_NAMES PREPEND ${GEOMOVIES_CATALOGUE_JSON_DIR}/ OUTPUT_VARIABLE json_files)

# The page's scripts mark their texts with translate(context, source), the name lupdate
# knows. Its JavaScript reader takes no modules, so they are read as copies that its C++
# reader takes; tests/apps/web checks that it found every text.
set(page_dir ${PROJECT_SOURCE_DIR}/src/backends/web/page)
set(page_copies ${CMAKE_BINARY_DIR}/generated/page-scripts)
file(GLOB GEOMOVIES_PAGE_SCRIPTS CONFIGURE_DEPENDS ${page_dir}/*.js)
set(copy_page_scripts ${CMAKE_COMMAND} -E make_directory ${page_copies})
foreach(script IN LISTS GEOMOVIES_PAGE_SCRIPTS)
  get_filename_component(name ${script} NAME)
  list(APPEND copy_page_scripts COMMAND ${CMAKE_COMMAND} -E copy ${script} ${page_copies}/${name}.mjs)
endforeach()
set(marked ${PROJECT_SOURCE_DIR}/src ${page_copies})

add_custom_command(OUTPUT ${GEOMOVIES_CATALOGUE_TABLE} ${json_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GEOMOVIES_CATALOGUE_JSON_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${extracted}
  COMMAND ${copy_page_scripts}
  COMMAND ${GEOMOVIES_LUPDATE} ${GEOMOVIES_LUPDATE_OPTIONS} ${marked} -ts ${extracted}
  COMMAND ${GEOMOVIES_CATALOGUE_TOOL} ${extracted} ${GEOMOVIES_CATALOGUE_TABLE} ${GEOMOVIES_CATALOGUE_JSON_DIR}
          ${GEOMOVIES_CATALOGUES}
  DEPENDS ${GEOMOVIES_CATALOGUE_TOOL} ${GEOMOVIES_CATALOGUES} ${GEOMOVIES_MARKED_SOURCES} ${GEOMOVIES_PAGE_SCRIPTS}
  COMMENT "Checking and making the catalogues")
# The page's JSON files, for the site to carry.
add_custom_target(geo_catalogues DEPENDS ${GEOMOVIES_CATALOGUE_TABLE} ${json_files})
set_property(GLOBAL PROPERTY GEOMOVIES_CATALOGUE_JSON ${json_files})
# What a translator runs after changing a text: the catalogues updated from the sources.
add_custom_target(update_catalogues
  COMMAND ${copy_page_scripts}
  COMMAND ${GEOMOVIES_LUPDATE} ${GEOMOVIES_LUPDATE_OPTIONS} ${marked} -ts ${GEOMOVIES_CATALOGUES}
  COMMENT "Updating the catalogues from the sources")
