# Run by ctest before the tests (see wq_test_binary): lists a GoogleTest
# binary's cases and writes one CTest entry per test suite into CTEST_FILE,
# so that a suite's cases share one process and its start-up.
#
#   - A suite of more than CASES_PER_ENTRY cases is cut into shards of about
#     that many (GoogleTest's own sharding), so that no entry holds up a
#     parallel run for long.
#   - A suite whose name ends in "OwnProcess" keeps one entry, and so one
#     process, per case: its cases change what a process cannot take back
#     (the locale, the process's environment as the program first reads it,
#     a library that stays loaded).
#
# The entries are named "<suite>", "<suite> <k>/<n>" for a shard and
# "<suite>.<case>" for a case of its own; GoogleTest's output within each
# names the failing case.
#
# Variables: TEST_EXECUTABLE, CTEST_FILE, CASES_PER_ENTRY, DISCOVERY_TIMEOUT,
# TEST_PROPERTIES (a list of property names and values for every entry; an
# ENVIRONMENT among them is kept and the shard's variables added to it).

set(own_process_suffix "OwnProcess")

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  TIMEOUT ${DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the cases of ${TEST_EXECUTABLE} failed (${result}):\n${listing}\n${listing_errors}")
endif()

# Property lists: the environment apart, since shards add to it.
set(environment)
set(other_properties)
set(pending_name)
foreach(item IN LISTS TEST_PROPERTIES)
  if(pending_name STREQUAL "ENVIRONMENT")
    set(environment "${item}")
    set(pending_name)
  elseif(pending_name)
    list(APPEND other_properties "${pending_name}" "${item}")
    set(pending_name)
  else()
    set(pending_name "${item}")
  endif()
endforeach()

# Names hold letters, digits, '_' and '/' only (GoogleTest's own rules), so
# they need no quoting beyond the bracket arguments below.
set(script "")
macro(add_entry name filter env cases)
  string(APPEND script
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES")
  foreach(property IN LISTS other_properties)
    string(APPEND script " [==[${property}]==]")
  endforeach()
  string(APPEND script " ENVIRONMENT [==[${env}]==] COST ${cases})\n")
endmacro()

set(suite "")
set(cases "")
macro(flush_suite)
  if(NOT suite STREQUAL "")
    list(LENGTH cases count)
    if(suite MATCHES "${own_process_suffix}$")
      foreach(case IN LISTS cases)
        add_entry("${suite}.${case}" "${suite}.${case}" "${environment}" 1)
      endforeach()
    else()
      math(EXPR shards "(${count} + ${CASES_PER_ENTRY} - 1) / ${CASES_PER_ENTRY}")
      if(shards LESS_EQUAL 1)
        add_entry("${suite}" "${suite}.*" "${environment}" ${count})
      else()
        math(EXPR last "${shards} - 1")
        foreach(index RANGE ${last})
          math(EXPR shown "${index} + 1")
          set(env "${environment}")
          if(NOT env STREQUAL "")
            string(APPEND env ";")
          endif()
          string(APPEND env "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
          add_entry("${suite} ${shown}/${shards}" "${suite}.*" "${env}" ${CASES_PER_ENTRY})
        endforeach()
      endif()
    endif()
  endif()
  set(cases "")
endmacro()

string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( +#.*)?$")
    set(next_suite "${CMAKE_MATCH_1}")
    flush_suite()
    set(suite "${next_suite}")
  elseif(line MATCHES "^  ([A-Za-z0-9_/]+)( +#.*)?$")
    list(APPEND cases "${CMAKE_MATCH_1}")
  endif()
endforeach()
flush_suite()

file(WRITE "${CTEST_FILE}" "${script}")
