# Read by ctest before it runs anything: registers the GoogleTest cases of
# TEST_BINARY in batches, one process per batch instead of one per case.
#
#   a suite of up to CASES_PER_ENTRY cases   one entry, named after the suite
#   a longer suite                           split into entries "Suite[1/3]" ...
#   a suite named *DeathTest                 one entry per case (they fork)
#
# The case list is read from the binary itself (--gtest_list_tests) whenever
# the binary is newer than the last list, so a new case is picked up without
# any edit here.
#
# Inputs (SETTINGS_FILE sets them): TEST_BINARY, TESTS_FILE (the generated
# add_test calls), CMAKE_EXE,
# TEST_ENV, WORKING_DIR, CASES_PER_ENTRY, ENTRY_TIMEOUT, FIXTURE, SKIP_CODE,
# LONG_SUITES (suites whose entries start first while ctest has no timings yet).

if(NOT EXISTS "${TEST_BINARY}")
  add_test(velkaro_tests_NOT_BUILT velkaro_tests_NOT_BUILT)
  return()
endif()

if(EXISTS "${TESTS_FILE}" AND "${TESTS_FILE}" IS_NEWER_THAN "${TEST_BINARY}"
   AND "${TESTS_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}"
   AND "${TESTS_FILE}" IS_NEWER_THAN "${SETTINGS_FILE}")
  include("${TESTS_FILE}")
  return()
endif()

execute_process(
  COMMAND "${CMAKE_EXE}" -E env ${TEST_ENV} "${TEST_BINARY}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE listing_result
  TIMEOUT 120)
if(NOT listing_result EQUAL 0)
  string(REPLACE "\n" "\n    " listing_errors "${listing_errors}")
  message(FATAL_ERROR "Listing the cases of ${TEST_BINARY} failed (${listing_result}):\n    ${listing_errors}")
endif()

# "Suite." lines start a suite, indented lines are its cases; parameters are
# shown after "  #".
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set("cases_${suite}" "")
  elseif(line MATCHES "^  ([^ ]+)$" AND DEFINED suite)
    list(APPEND "cases_${suite}" "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${TEST_BINARY} lists no cases:\n${listing}")
endif()

set(out "")
set(all_cases 0)
macro(add_entry name filter count)
  string(APPEND out
    "add_test([==[${name}]==] \"${TEST_BINARY}\" [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY \"${WORKING_DIR}\""
    " TIMEOUT ${ENTRY_TIMEOUT} FIXTURES_REQUIRED ${FIXTURE} SKIP_RETURN_CODE ${SKIP_CODE}"
    " COST ${count} ENVIRONMENT [==[${TEST_ENV}]==])\n")
endmacro()

foreach(suite IN LISTS suites)
  set(cases "${cases_${suite}}")
  list(LENGTH cases n)
  set(extra 0)
  list(FIND LONG_SUITES "${suite}" long)  # (ctest reads this file without IN_LIST)
  if(long GREATER -1)
    set(extra 100)
  endif()
  math(EXPR all_cases "${all_cases} + ${n}")
  if(suite MATCHES "DeathTest$")
    foreach(c IN LISTS cases)
      math(EXPR cost "1 + ${extra}")
      add_entry("${suite}.${c}" "${suite}.${c}" ${cost})
    endforeach()
  elseif(n LESS_EQUAL CASES_PER_ENTRY)
    math(EXPR cost "${n} + ${extra}")
    add_entry("${suite}" "${suite}.*" ${cost})
  else()
    # Parts of nearly equal size, cases in their order in the source.
    math(EXPR parts "(${n} + ${CASES_PER_ENTRY} - 1) / ${CASES_PER_ENTRY}")
    set(first 0)
    foreach(p RANGE 1 ${parts})
      math(EXPR last "${n} * ${p} / ${parts}")
      math(EXPR size "${last} - ${first}")
      list(SUBLIST cases ${first} ${size} part)
      list(TRANSFORM part PREPEND "${suite}.")
      string(REPLACE ";" ":" filter "${part}")
      math(EXPR cost "${size} + ${extra}")
      add_entry("${suite}[${p}/${parts}]" "${filter}" ${cost})
      set(first ${last})
    endforeach()
  endif()
endforeach()

file(WRITE "${TESTS_FILE}" "# ${all_cases} cases of ${TEST_BINARY}\n${out}")
include("${TESTS_FILE}")
