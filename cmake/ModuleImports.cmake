# Run by geo_program_module at build time: the symbols a module takes from elsewhere, as a
# dynamic list (ld's --dynamic-list), so that the program exports just those of its own
# (nm reads the module: -DNM, -DMODULE; the list goes to -DOUT).
execute_process(COMMAND ${NM} -D --undefined-only ${MODULE} OUTPUT_VARIABLE undefined COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${undefined}")
set(list "{\n")
foreach(line IN LISTS lines)
  # "                 U name@VERSION": the name alone.
  string(REGEX REPLACE "^ *[A-Za-z] +([^@ ]+).*$" "\\1" symbol "${line}")
  string(APPEND list "  ${symbol};\n")
endforeach()
string(APPEND list "};\n")
file(WRITE ${OUT}.new "${list}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
