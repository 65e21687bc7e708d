# Compiles the table of compound joints into C++ initialisers:
#
#   cmake -DSOURCE=<compound_linking.txt> -DOUTPUT=<compound_linking.inc>
#         -P compound_linking.cmake
#
# Each line of the source, "noun <TAB> joint" (joint s, en or -), becomes
# {"noun", "joint"}, with "-" written as the empty joint. The nouns must be
# lower-case ASCII letters in strictly rising order, as the core looks them
# up by binary search. A bad source stops the build with "file:line: reason"
# and leaves the output as it was.
cmake_minimum_required(VERSION 3.25)

foreach(required SOURCE OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "compound_linking.cmake: -D${required}=... is required")
  endif()
endforeach()

file(STRINGS ${SOURCE} lines)
set(body "")
set(previous "")
set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([a-z]+)\t(s|en|-)$")
    message(FATAL_ERROR "${SOURCE}:${number}: expected a lower-case noun, a tab and s, en or -")
  endif()
  set(noun ${CMAKE_MATCH_1})
  set(joint ${CMAKE_MATCH_2})
  if(NOT previous STREQUAL "" AND NOT noun STRGREATER previous)
    message(FATAL_ERROR "${SOURCE}:${number}: \"${noun}\" out of order (after \"${previous}\")")
  endif()
  set(previous ${noun})
  if(joint STREQUAL "-")
    set(joint "")
  endif()
  string(APPEND body "{\"${noun}\", \"${joint}\"},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "${body}")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
