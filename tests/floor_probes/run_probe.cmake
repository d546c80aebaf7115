# Compiles SOURCE (one include of HEADER) with the include directories of a
# floor (INCLUDES, joined by "|") and checks the outcome against EXPECT:
# "compiles", or "fails" because the header is not found.
string(REPLACE "|" ";" dirs "${INCLUDES}")
set(flags)
foreach(dir IN LISTS dirs)
  list(APPEND flags "-I${dir}")
endforeach()
execute_process(COMMAND "${COMPILER}" -std=c++20 -fsyntax-only ${flags} "${SOURCE}"
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(EXPECT STREQUAL "compiles")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "#include \"${HEADER}\" does not compile with the include directories of ${FLOOR}:\n${errors}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "#include \"${HEADER}\" compiles with the include directories of ${FLOOR}; it must not")
endif()
string(FIND "${errors}" "${HEADER}" named)
if(named EQUAL -1 OR NOT errors MATCHES "No such file|not found")
  message(FATAL_ERROR "#include \"${HEADER}\" failed with ${FLOOR}'s include directories, but not for want of the header:\n${errors}")
endif()
