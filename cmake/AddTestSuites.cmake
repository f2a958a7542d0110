# Run after a test program links: lists its tests (those FILTER keeps) and writes OUTPUT, a CTest file
# with one test per suite, named PROGRAM_NAME.Suite, that runs the suite's tests in one process; with
# EACH_TEST on, one per test, named PROGRAM_NAME.Suite.Test. Disabled tests are left out, as
# GoogleTest leaves them out.
#   cmake -DPROGRAM=path -DPROGRAM_NAME=name -DFILTER=pattern -DOUTPUT=file [-DEACH_TEST=ON] -P AddTestSuites.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_filter=${FILTER}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${errors}")
endif()

# A parameterised test's line ends with a comment naming its parameter, which may hold anything.
string(REGEX REPLACE "[ ]+#[^\n]*" "" listing "${listing}")
string(REGEX REPLACE "[][;\\\\]" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  (.+)$")
    set(test "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "^DISABLED_|/DISABLED_" AND NOT test MATCHES "^DISABLED_")
      set(group "${suite}")
      if(EACH_TEST)
        set(group "${suite}.${test}")
      endif()
      string(MAKE_C_IDENTIFIER "${group}" key)
      if(NOT DEFINED tests_${key})
        list(APPEND suites "${group}")
      endif()
      list(APPEND tests_${key} "${suite}.${test}")
    endif()
  endif()
endforeach()

set(content "set(${PROGRAM_NAME}_SUITES \"\")\n")
foreach(suite IN LISTS suites)
  string(MAKE_C_IDENTIFIER "${suite}" key)
  list(JOIN tests_${key} ":" filter)
  string(APPEND content "add_test([==[${PROGRAM_NAME}.${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
    "list(APPEND ${PROGRAM_NAME}_SUITES [==[${PROGRAM_NAME}.${suite}]==])\n")
endforeach()
file(WRITE "${OUTPUT}" "${content}")
