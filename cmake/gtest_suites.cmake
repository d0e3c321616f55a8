# SPDX-FileCopyrightText: 2026 The Ostaveen developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes a ctest file with one case per GoogleTest suite of TEST_EXECUTABLE, each running that
# suite's tests in one process. For builds where starting the test program costs more than most
# of its tests do (the sanitized build: about 0.3 s a start, 600 tests).
#   cmake -D TEST_EXECUTABLE=... -D CTEST_FILE=... -D TEST_WORKING_DIR=...
#         -D TEST_ENVIRONMENT=a=1;b=2 -P gtest_suites.cmake
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed: ${status}")
endif()
# Parameter comments can hold anything, brackets and semicolons too, which a CMake list would
# not split at: they go before the split.
string(REGEX REPLACE "#[^\n]*" "" listing "${listing}")
string(REGEX REPLACE "[][;]" " " listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line starts in column 0 and ends with its dot.
  if(line MATCHES "^([^ ]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
      " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==])\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
