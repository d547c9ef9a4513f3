# Common compile settings for every target of the project.
add_library(wq_options INTERFACE)
target_compile_options(wq_options INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if(WQ_WERROR)
  target_compile_options(wq_options INTERFACE -Werror)
endif()
# Built into every program of a sanitizer build (below); checked alone in
# every test build (cmake/WqCompileAlone.cmake).
set(WQ_SANITIZER_DEFAULTS ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
if(WQ_SANITIZE)
  target_compile_options(wq_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(wq_options INTERFACE -fsanitize=address,undefined)
  # Each executable carries the sanitizer defaults (a definition in a shared
  # library would lose to the runtime's own weak one).
  target_sources(wq_options INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${WQ_SANITIZER_DEFAULTS}>)
  # The programs of a sanitizer build start thousands of times (a process
  # per test suite, the programs of every smoke test). As fixed-address
  # programs they are spared relocating millions of the sanitizers' pointers
  # at each start, about half of a test binary's start-up.
  target_link_options(wq_options INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
  # Their debug information makes links of hundreds of megabytes: lld links
  # them in a third of the time of the default linker.
  find_program(WQ_LLD ld.lld)
  if(WQ_LLD)
    target_link_options(wq_options INTERFACE -fuse-ld=lld)
  endif()
endif()
if(WQ_FUZZ)
  # Coverage for the fuzzer in every object; the fuzz programs add the
  # fuzzer's own main.
  target_compile_options(wq_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(wq_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
target_include_directories(wq_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

# wq_collect_files(<var> <pattern> <dir>...): every file of the pattern
# (e.g. *.h) below the folders, sorted.
function(wq_collect_files out pattern)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/${pattern})
    list(APPEND all ${found})
  endforeach()
  list(SORT all)
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# wq_collect_sources(<var> <dir>...): every .cpp below the folders, sorted.
function(wq_collect_sources out)
  wq_collect_files(all *.cpp ${ARGN})
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Cases per CTest entry: test suites that follow each other share a process
# up to this many cases, a bigger suite runs in shards of about this many
# (cmake/WqTestEntries.cmake).
set(WQ_CASES_PER_ENTRY 40 CACHE STRING "GoogleTest cases at most in one CTest entry")
set(WQ_TEST_ENTRIES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/WqTestEntries.cmake)

# wq_test_binary(<name> <source dir> [EXCLUDE <folders>...] LIBS <libs>...):
# one GoogleTest binary per top folder, run headless, its suites in CTest
# entries of up to WQ_CASES_PER_ENTRY cases. The entries are listed when
# ctest starts, so new cases and suites need no new CMake code. Sources below
# an EXCLUDE folder are left out (a support library of their own).
function(wq_test_binary name dir)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  wq_collect_sources(srcs ${dir})
  wq_collect_sources(excluded ${ARG_EXCLUDE})
  if(excluded)
    list(REMOVE_ITEM srcs ${excluded})
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE wq_options wq_test_main ${ARG_LIBS}
    GTest::gtest GTest::gmock)
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${name}")
  set(entries "${base}_entries.cmake")
  set(exe "$<TARGET_FILE:${name}>")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"if(EXISTS [==[${exe}]==])
  if(NOT EXISTS [==[${entries}]==] OR
     NOT [==[${entries}]==] IS_NEWER_THAN [==[${exe}]==] OR
     NOT [==[${entries}]==] IS_NEWER_THAN [==[${WQ_TEST_ENTRIES_SCRIPT}]==] OR
     NOT [==[${entries}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")
    set(TEST_EXECUTABLE [==[${exe}]==])
    set(CTEST_FILE [==[${entries}]==])
    set(CASES_PER_ENTRY ${WQ_CASES_PER_ENTRY})
    set(DISCOVERY_TIMEOUT 120)
    set(TEST_PROPERTIES [==[ENVIRONMENT;QT_QPA_PLATFORM=offscreen;TIMEOUT;600]==])
    include([==[${WQ_TEST_ENTRIES_SCRIPT}]==])
  endif()
  include([==[${entries}]==])
else()
  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
