# Every test of the project is registered through these functions, so that CTest passes a test
# only when its process exits with code 0 AND printed its framework's closing line
# (cmake/RunToEnd.cmake): a process that ends early with code 0 fails.
include_guard(GLOBAL)
include(GoogleTest)

# complexcalc_add_qt_test(NAME TARGET): the Qt Test binary TARGET as the test NAME.
function(complexcalc_add_qt_test name target)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DEND=qttest -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunToEnd.cmake --
      $<TARGET_FILE:${target}>)
endfunction()

# complexcalc_add_script_test(NAME SCRIPT ARGS...): a bash script that ends with its own
# "N passed, 0 failed".
function(complexcalc_add_script_test name script)
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DEND=plain -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunToEnd.cmake --
      bash ${script} ${ARGN})
endfunction()

# complexcalc_discover_gtests(TARGET): one test for each gtest test of TARGET, found when CTest
# starts. gtest_discover_tests puts the target's launcher (CMake 3.29 on) or, before, its
# CROSSCOMPILING_EMULATOR in front of every command it registers and of its own listing.
function(complexcalc_discover_gtests target)
  set(launcher ${CMAKE_COMMAND} -DEND=gtest -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunToEnd.cmake --)
  if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
    set_property(TARGET ${target} PROPERTY TEST_LAUNCHER ${launcher})
  else()
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${launcher}
      ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
endfunction()

# The check that no test escapes these functions: every registered command runs through
# RunToEnd.cmake, this check's own too.
add_test(NAME test_registrations
  COMMAND ${CMAKE_COMMAND} -DEND=registrations -P ${CMAKE_CURRENT_LIST_DIR}/RunToEnd.cmake --
    ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
    -DRUN_TO_END=${CMAKE_CURRENT_LIST_DIR}/RunToEnd.cmake
    -P ${CMAKE_CURRENT_LIST_DIR}/CheckTestRegistrations.cmake)
