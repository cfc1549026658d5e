# The build machine's own compiler and libraries, for the makers that run while building
# (the label glyphs, the catalogues), also when the program is cross-compiled for the browser.
find_program(GEOMOVIES_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(GEOMOVIES_HOST_PKG_CONFIG NAMES pkg-config REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# geo_host_flags(VARIABLE MODULE WHAT PACKAGE): the build machine's compiler and linker flags
# for the pkg-config MODULE, not a cross-compiler's, as a list in VARIABLE; where it is
# missing, the build stops and says which package to install.
function(geo_host_flags variable module what package)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PKG_CONFIG_LIBDIR --unset=PKG_CONFIG_PATH
                          ${GEOMOVIES_HOST_PKG_CONFIG} --cflags --libs ${module}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE found)
  if(NOT found EQUAL 0)
    message(FATAL_ERROR "${what} is missing on the build machine: install ${package}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()
