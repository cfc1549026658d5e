# The label glyphs the canvas draws with: DejaVu Sans, rasterized by make_label_glyphs into
# a C++ table. The tool runs on the build machine, also when the program is cross-compiled
# for the browser, so that every target carries the same table. It also shapes, with
# HarfBuzz, the picture's words in each catalogue's language (GEOMOVIES_SHAPED_TEXT), from the
# catalogues' JSON files that make_catalogue writes (cmake/Catalogue.cmake).
# Pixel sizes 6 to 16: the canvas's 10-pixel cell is the 8-pixel face.
set(GEOMOVIES_LABEL_SIZES 6 7 8 9 10 11 12 13 14 15 16)
if(NOT EXISTS ${GEOMOVIES_LABEL_FONT})
  message(FATAL_ERROR "The label font ${GEOMOVIES_LABEL_FONT} is missing: install fonts-dejavu-core")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)
geo_host_flags(GEOMOVIES_FREETYPE_FLAGS freetype2 FreeType libfreetype-dev)
geo_host_flags(GEOMOVIES_HARFBUZZ_FLAGS harfbuzz HarfBuzz libharfbuzz-dev)
geo_host_flags(GEOMOVIES_GLYPH_QT_FLAGS Qt6Core "Qt 6 Core" qt6-base-dev)

# The unit square's tag: its context and source in the catalogues.
set(GEOMOVIES_SHAPED_TEXT Description "area × %1")
file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/translations/geomovies_*.ts)
set(GEOMOVIES_SHAPED_CATALOGUES)
foreach(catalogue IN LISTS catalogues)
  string(REGEX REPLACE ".*/geomovies_(.*)\\.ts$" "\\1" language ${catalogue})
  list(APPEND GEOMOVIES_SHAPED_CATALOGUES ${CMAKE_BINARY_DIR}/generated/languages/${language}.json)
endforeach()

set(GEOMOVIES_GLYPH_TOOL ${CMAKE_BINARY_DIR}/make_label_glyphs)
set(GEOMOVIES_GLYPH_TABLE ${CMAKE_BINARY_DIR}/generated/LabelGlyphTable.cpp)
add_custom_command(OUTPUT ${GEOMOVIES_GLYPH_TOOL}
  COMMAND ${GEOMOVIES_HOST_CXX} -std=c++20 -O1 -fPIC ${PROJECT_SOURCE_DIR}/src/tools/MakeLabelGlyphs.cpp
          ${GEOMOVIES_FREETYPE_FLAGS} ${GEOMOVIES_HARFBUZZ_FLAGS} ${GEOMOVIES_GLYPH_QT_FLAGS} -o ${GEOMOVIES_GLYPH_TOOL}
  DEPENDS ${PROJECT_SOURCE_DIR}/src/tools/MakeLabelGlyphs.cpp
  COMMENT "Building the label glyph maker")
add_custom_command(OUTPUT ${GEOMOVIES_GLYPH_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${GEOMOVIES_GLYPH_TOOL} ${GEOMOVIES_LABEL_FONT} ${GEOMOVIES_GLYPH_TABLE} ${GEOMOVIES_LABEL_SIZES}
          --shape ${GEOMOVIES_SHAPED_TEXT} ${GEOMOVIES_SHAPED_CATALOGUES}
  DEPENDS ${GEOMOVIES_GLYPH_TOOL} ${GEOMOVIES_LABEL_FONT} ${GEOMOVIES_SHAPED_CATALOGUES}
  COMMENT "Rasterizing the label glyphs" VERBATIM)
