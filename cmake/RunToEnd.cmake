# Runs one test process for CTest and passes it only when it exits with code 0 AND printed the
# closing line of its kind, which its framework prints only after its last test: a process that
# ends early with code 0 (an _Exit halfway) fails. PASS_REGULAR_EXPRESSION would drop the code.
#   cmake -D END=gtest|qttest|registrations|plain -P RunToEnd.cmake -- PROGRAM ARGS...
# Test discovery ("--gtest_list_tests") is passed through unchecked.
cmake_minimum_required(VERSION 3.25)

set(separator_index -1)
foreach(i RANGE ${CMAKE_ARGC})
  if(CMAKE_ARGV${i} STREQUAL "--")
    set(separator_index ${i})
    break()
  endif()
endforeach()
if(separator_index LESS 0)
  message(FATAL_ERROR "RunToEnd: no \"--\" before the test command")
endif()
set(command)
math(EXPR first "${separator_index} + 1")
math(EXPR last "${CMAKE_ARGC} - 1")
if(first GREATER last)
  message(FATAL_ERROR "RunToEnd: no test command after \"--\"")
endif()
foreach(i RANGE ${first} ${last})
  list(APPEND command "${CMAKE_ARGV${i}}")
endforeach()

if("--gtest_list_tests" IN_LIST command)
  execute_process(COMMAND ${command} RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "RunToEnd: listing the tests ended with ${status}")
  endif()
  return()
endif()

# Each framework's closing line, printed once every test of the process has run.
if(END STREQUAL "gtest")
  set(end_line "\\[  PASSED  \\] 1 test\\.|\\[  SKIPPED \\] 1 test, listed below:")
elseif(END STREQUAL "qttest")
  set(end_line "Totals: [0-9]+ passed, 0 failed, [0-9]+ skipped, [0-9]+ blacklisted, [0-9]+ms")
elseif(END STREQUAL "registrations")
  set(end_line "[0-9]+ tests, each one run through RunToEnd\\.cmake")
elseif(END STREQUAL "plain")
  set(end_line "[1-9][0-9]* passed, 0 failed")
else()
  message(FATAL_ERROR "RunToEnd: END is \"${END}\", not gtest, qttest, registrations or plain")
endif()

execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(status STREQUAL "0" AND output MATCHES "(^|\n)(${end_line})\r?(\n|$)")
  string(REGEX REPLACE "\n$" "" shown "${output}")
  message(NOTICE "${shown}")
  return()
endif()

# CTest's skip expression for gtest ("[  SKIPPED ]") outranks the exit code: a test that skipped
# itself and then failed, a leak report at exit say, must show as failed, not skipped.
string(REPLACE "[  SKIPPED ]" "[  SKIPPED, then failed ]" shown "${output}")
string(REGEX REPLACE "\n$" "" shown "${shown}")
message(NOTICE "${shown}")
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "RunToEnd: the test process ended with ${status}")
endif()
message(FATAL_ERROR "RunToEnd: exit code 0 but no closing line of a ${END} process: it ended "
  "before its end")
