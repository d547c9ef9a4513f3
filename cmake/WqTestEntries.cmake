# Run by ctest before the tests (see wq_test_binary): lists a GoogleTest
# binary's cases and writes its CTest entries into CTEST_FILE, each a process
# that runs many cases, since a sanitizer build's test binary takes about two
# seconds of processor time to start and end.
#
#   - Test suites that follow each other in the listing share an entry while
#     they hold at most CASES_PER_ENTRY cases together; the entry is named
#     after its suites ("Registry+RegistryText+Shell"), so that `ctest -R
#     <suite>` still picks a suite.
#   - A suite of more than CASES_PER_ENTRY cases is cut into shards of about
#     that many (GoogleTest's own sharding), named "<suite> <k>/<n>", so that
#     no entry holds up a parallel run for long.
#   - A suite whose name ends in "OwnProcess" keeps one entry, and so one
#     process, per case, named "<suite>.<case>": its cases change what a
#     process cannot take back (the locale, the process's environment as the
#     program first reads it, a library that stays loaded), or count on what
#     loading and unloading a library does.
#
# GoogleTest's output within an entry names the failing case.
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

# The suites waiting to share an entry, their names and filter.
set(group_names "")
set(group_filter "")
set(group_cases 0)
macro(flush_group)
  if(group_cases GREATER 0)
    add_entry("${group_names}" "${group_filter}" "${environment}" ${group_cases})
  endif()
  set(group_names "")
  set(group_filter "")
  set(group_cases 0)
endmacro()

set(suite "")
set(cases "")
macro(flush_suite)
  if(NOT suite STREQUAL "")
    list(LENGTH cases count)
    math(EXPR together "${group_cases} + ${count}")
    if(suite MATCHES "${own_process_suffix}$")
      flush_group()
      foreach(case IN LISTS cases)
        add_entry("${suite}.${case}" "${suite}.${case}" "${environment}" 1)
      endforeach()
    elseif(count GREATER CASES_PER_ENTRY)
      flush_group()
      math(EXPR shards "(${count} + ${CASES_PER_ENTRY} - 1) / ${CASES_PER_ENTRY}")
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
    else()
      if(together GREATER CASES_PER_ENTRY)
        flush_group()
      endif()
      if(group_cases GREATER 0)
        string(APPEND group_names "+")
        string(APPEND group_filter ":")
      endif()
      string(APPEND group_names "${suite}")
      string(APPEND group_filter "${suite}.*")
      math(EXPR group_cases "${group_cases} + ${count}")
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
flush_group()

file(WRITE "${CTEST_FILE}" "${script}")
