# The label glyphs the canvas draws with: DejaVu Sans, rasterized by make_label_glyphs into
# a C++ table. The tool runs on the build machine, also when the program is cross-compiled
# for the browser, so that every target carries the same table.
# Pixel sizes 6 to 16: the canvas's 10-pixel cell is the 8-pixel face.
set(GEOMOVIES_LABEL_SIZES 6 7 8 9 10 11 12 13 14 15 16)
if(NOT EXISTS ${GEOMOVIES_LABEL_FONT})
  message(FATAL_ERROR "The label font ${GEOMOVIES_LABEL_FONT} is missing: install fonts-dejavu-core")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)
geo_host_flags(GEOMOVIES_FREETYPE_FLAGS freetype2 FreeType libfreetype-dev)

set(GEOMOVIES_GLYPH_TOOL ${CMAKE_BINARY_DIR}/make_label_glyphs)
set(GEOMOVIES_GLYPH_TABLE ${CMAKE_BINARY_DIR}/generated/LabelGlyphTable.cpp)
add_custom_command(OUTPUT ${GEOMOVIES_GLYPH_TOOL}
  COMMAND ${GEOMOVIES_HOST_CXX} -std=c++20 -O1 ${PROJECT_SOURCE_DIR}/src/tools/MakeLabelGlyphs.cpp
          ${GEOMOVIES_FREETYPE_FLAGS} -o ${GEOMOVIES_GLYPH_TOOL}
  DEPENDS ${PROJECT_SOURCE_DIR}/src/tools/MakeLabelGlyphs.cpp
  COMMENT "Building the label glyph maker")
add_custom_command(OUTPUT ${GEOMOVIES_GLYPH_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${GEOMOVIES_GLYPH_TOOL} ${GEOMOVIES_LABEL_FONT} ${GEOMOVIES_GLYPH_TABLE} ${GEOMOVIES_LABEL_SIZES}
  DEPENDS ${GEOMOVIES_GLYPH_TOOL} ${GEOMOVIES_LABEL_FONT}
  COMMENT "Rasterizing the label glyphs")
