# The unity build is an optimisation, never a requirement: a source that
# compiles only because a neighbour in its unit included a header or said
# `using namespace` breaks when the units are cut differently, and in any
# build without units. wq_check_alone(<target>) compiles each of the target's
# own sources alone, syntax only, with the flags its unity build has: such a
# source fails the test entry CompileAlone with the compiler's error. The
# checks are build steps of their own, outside the default build, so only
# what changed is checked again; like the build's own compiles they go
# through ccache, so that checks made again with the same text and flags
# are found there. The first source of each unity file has no neighbour
# before it: the target's own build compiled it alone, and its check only
# makes sure that it still opens its unit (compile-alone.sh), unless a
# precompiled header comes before it there.
# WQ_CHECK_ALONE=OFF leaves them out (the release build of `make run` does);
# without units the build itself is the check.
option(WQ_CHECK_ALONE "Compile each source alone as well, syntax only, in a unity build" ON)
set(WQ_COMPILE_ALONE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/compile-alone.sh)
# Every check at once: cmake --build build/test --target check_alone. The
# target is there in every build, empty where the checks are left out, so
# that `make test` can always name it.
add_custom_target(check_alone)
# Most of a lone compile is the headers, and most of that the standard ones.
# The text a source begins with, up to its first line other than an include,
# a blank one, a // comment or `#pragma once`, is a run of whole headers:
# its own includes, or, going into its first include, that header's leading
# includes, and so on. Such a run that at least this many sources of a
# target begin with is compiled once into a precompiled header for their
# checks: a source that begins with it reads the same text either way, so
# it is still checked alone (compile-alone.sh makes sure it still begins so,
# and compiles it without the header otherwise).
set(WQ_ALONE_SHARED_START 8)

# _wq_leading_includes(<file> <var>): the headers <file> includes before
# any other line, in order: a project header by its full path, any other
# as `<name>`. A quoted include that names no project file ends the run,
# as does an include written otherwise. compile-alone.sh reads files by
# this rule.
function(_wq_leading_includes file out)
  get_property(known GLOBAL PROPERTY "wq_leading:${file}" SET)
  if(known)
    get_property(result GLOBAL PROPERTY "wq_leading:${file}")
    set(${out} "${result}" PARENT_SCOPE)
    return()
  endif()
  set(result)
  file(STRINGS ${file} lines LIMIT_COUNT 200)
  get_filename_component(dir ${file} DIRECTORY)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line STREQUAL "#pragma once" OR
       (line MATCHES "^//" AND NOT line MATCHES "\\\\$"))
      continue()
    endif()
    if(line MATCHES "\\\\$")
      break()  # it goes on into the next line
    endif()
    if(line MATCHES "^#include <([^<>\"]+)>[ \t]*(//.*)?$")
      list(APPEND result "<${CMAKE_MATCH_1}>")
      continue()
    endif()
    if(NOT line MATCHES "^#include \"([^\"]+)\"[ \t]*(//.*)?$")
      break()
    endif()
    set(name ${CMAKE_MATCH_1})
    set(found "")
    foreach(base ${dir} ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
      if(EXISTS ${base}/${name})
        cmake_path(SET found NORMALIZE ${base}/${name})
        break()
      endif()
    endforeach()
    if(NOT found MATCHES "^${PROJECT_SOURCE_DIR}/")
      break()
    endif()
    list(APPEND result ${found})
  endforeach()
  set_property(GLOBAL PROPERTY "wq_leading:${file}" "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# _wq_start_runs(<file> <var>): the runs of headers <file> begins with, each
# as its headers joined by `|`, the longest text first: its own leading
# includes, fewer of them, down to its first include alone; then the same
# inside that first include, when it is a project header; and so on.
function(_wq_start_runs file out)
  set(runs)
  set(visited)
  set(current ${file})
  while(current AND NOT current IN_LIST visited)
    list(APPEND visited ${current})
    _wq_leading_includes(${current} leading)
    list(LENGTH leading count)
    while(count GREATER 0)
      list(SUBLIST leading 0 ${count} run)
      string(JOIN "|" run ${run})
      list(APPEND runs "${run}")
      math(EXPR count "${count} - 1")
    endwhile()
    set(current "")
    if(leading)
      list(GET leading 0 first)
      if(NOT first MATCHES "^<")
        set(current ${first})
      endif()
    endif()
  endwhile()
  set(${out} ${runs} PARENT_SCOPE)
endfunction()

# _wq_alone_target(<check> <target> <start run or ""> <sources>...): an
# object library that checks the sources with every flag of <target>: its
# own, and its libraries' usage requirements (system headers stay system
# headers); with the run of headers they start with precompiled when one is
# given.
function(_wq_alone_target check target start)
  add_library(${check} OBJECT EXCLUDE_FROM_ALL ${ARGN})
  get_target_property(libraries ${target} LINK_LIBRARIES)
  if(libraries)
    target_link_libraries(${check} PRIVATE ${libraries})
  endif()
  foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES)
    get_target_property(value ${target} ${property})
    if(value)
      set_property(TARGET ${check} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
    get_target_property(define_symbol ${target} DEFINE_SYMBOL)
    if(NOT define_symbol)
      set(define_symbol ${target}_EXPORTS)
    endif()
    target_compile_definitions(${check} PRIVATE ${define_symbol})
  endif()
  foreach(property CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN)
    get_target_property(value ${target} ${property})
    if(value)
      set_property(TARGET ${check} PROPERTY ${property} ${value})
    endif()
  endforeach()
  # A source that opens one of the target's unity files was compiled alone
  # by the target's build already: compile-alone.sh finds it there and
  # leaves its check out. Not so where the target's units are compiled with
  # a precompiled header forced in before their first source.
  set(launcher bash ${WQ_COMPILE_ALONE_SCRIPT})
  foreach(assignment IN LISTS WQ_COMPILER_ENV)
    list(APPEND launcher --env ${assignment})
  endforeach()
  if(CCACHE_PROGRAM)
    list(APPEND launcher --cache ${CCACHE_PROGRAM} ${WQ_CCACHE_SLOPPINESS} ${PROJECT_SOURCE_DIR})
  endif()
  get_target_property(target_precompiled ${target} PRECOMPILE_HEADERS)
  get_target_property(target_reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(NOT target_precompiled AND NOT target_reused)
    get_target_property(binary_dir ${target} BINARY_DIR)
    list(APPEND launcher --unity ${binary_dir}/CMakeFiles/${target}.dir/Unity)
  endif()
  if(start)
    string(REPLACE "|" ";" headers "${start}")
    target_precompile_headers(${check} PRIVATE ${headers})
    # One header a line, for compile-alone.sh to compare each source with.
    set(run_file ${PROJECT_BINARY_DIR}/CMakeFiles/${check}.dir/start-run)
    string(REPLACE "|" "\n" lines "${start}\n")
    file(CONFIGURE OUTPUT ${run_file} CONTENT "${lines}" @ONLY)
    list(APPEND launcher --start ${run_file})
  else()
    get_target_property(precompiled ${target} PRECOMPILE_HEADERS)
    if(precompiled)
      target_precompile_headers(${check} REUSE_FROM ${target})
    endif()
  endif()
  set_target_properties(${check} PROPERTIES UNITY_BUILD OFF CXX_COMPILER_LAUNCHER "${launcher}")
  # What the target's own steps generate is there before its sources are checked.
  add_dependencies(${check} ${target})
  add_dependencies(check_alone ${check})
endfunction()

function(wq_check_alone target)
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT WQ_CHECK_ALONE OR NOT unity)
    return()  # without units the build itself is the check
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(precompiled ${target} PRECOMPILE_HEADERS)
  set(own)
  set(without_target_header)
  foreach(source IN LISTS sources)
    get_source_file_property(generated ${source} DIRECTORY ${source_dir} GENERATED)
    if(source MATCHES "\\.cpp$" AND NOT generated)
      # Source properties belong to the target's folder: the check is made
      # in the top folder, so it takes over the one the build uses (below,
      # once it is known which check the source goes to).
      get_source_file_property(skip_pch ${source} DIRECTORY ${source_dir} SKIP_PRECOMPILE_HEADERS)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      if(skip_pch)
        list(APPEND without_target_header ${source})
      endif()
      list(APPEND own ${source})
    endif()
  endforeach()
  list(LENGTH own count)
  if(count LESS 2)
    return()  # one source is a unit of its own
  endif()
  # The runs of headers each source begins with, and how many sources begin
  # with each (a run is known by its digest in variable names). A source
  # that its target compiles with a precompiled header of its own keeps it.
  set(index 0)
  set(runs)
  foreach(source IN LISTS own)
    set(start_${index})
    if(NOT precompiled OR source IN_LIST without_target_header)
      _wq_start_runs(${source} start_${index})
    endif()
    foreach(run IN LISTS start_${index})
      string(MD5 key "${run}")
      if(NOT DEFINED begin_count_${key})
        set(begin_count_${key} 0)
        set(run_${key} "${run}")
        list(APPEND runs ${key})
      endif()
      math(EXPR begin_count_${key} "${begin_count_${key}} + 1")
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  # Each source to the longest shared run it begins with, or to none; a run
  # that fewer sources than that get is not shared after all.
  set(candidates)
  foreach(key IN LISTS runs)
    if(begin_count_${key} GREATER_EQUAL WQ_ALONE_SHARED_START)
      list(APPEND candidates ${key})
    endif()
  endforeach()
  while(TRUE)
    set(index 0)
    set(shared)
    set(plain)
    foreach(source IN LISTS own)
      set(chosen "")
      foreach(run IN LISTS start_${index})
        string(MD5 key "${run}")
        if(key IN_LIST candidates)
          set(chosen ${key})
          break()
        endif()
      endforeach()
      if(chosen)
        if(NOT chosen IN_LIST shared)
          list(APPEND shared ${chosen})
          set(sources_of_${chosen})
        endif()
        list(APPEND sources_of_${chosen} ${source})
      else()
        list(APPEND plain ${source})
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    set(dropped FALSE)
    foreach(key IN LISTS shared)
      list(LENGTH sources_of_${key} count)
      if(count LESS WQ_ALONE_SHARED_START)
        list(REMOVE_ITEM candidates ${key})
        set(dropped TRUE)
      endif()
    endforeach()
    if(NOT dropped)
      break()
    endif()
  endwhile()
  if(plain)
    foreach(source IN LISTS plain)
      if(source IN_LIST without_target_header)
        set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
    _wq_alone_target(${target}_alone ${target} "" ${plain})
  endif()
  # A check is named by its run: a run that changes after a configure is a
  # check of its own, with a precompiled header of its own. Under a reused
  # name the old header would stay, as CMake keeps the time of the file that
  # names the run when it writes other headers into it.
  foreach(key IN LISTS shared)
    string(SUBSTRING ${key} 0 12 short)
    _wq_alone_target(${target}_alone_${short} ${target} "${run_${key}}" ${sources_of_${key}})
  endforeach()
endfunction()

# wq_check_alone_everywhere([<folder>]): wq_check_alone for every library and
# program of the folder and the folders below it that the build makes by
# default; called once, at the end of the top folder, so none is forgotten.
function(wq_check_alone_everywhere)
  set(folder ${PROJECT_SOURCE_DIR})
  if(ARGC GREATER 0)
    set(folder ${ARGV0})
  endif()
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(aside ${target} EXCLUDE_FROM_ALL)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" AND NOT aside
       AND NOT target MATCHES "_alone(_[0-9a-f]+)?$")
      wq_check_alone(${target})
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(below IN LISTS folders)
    wq_check_alone_everywhere(${below})
  endforeach()
  if(ARGC EQUAL 0 AND WQ_CHECK_ALONE AND CMAKE_UNITY_BUILD)
    # `make test` builds the checks with everything else, where no limit of
    # a test entry can cut them short on a busy machine (some thousand
    # compiles, each reading the C++20 standard headers afresh). The entry
    # makes sure none is left, and makes those that are when ctest runs
    # after an edit without the build.
    # The processors the configure may run on (nproc honours an affinity
    # mask such as taskset's), not every processor of the machine.
    execute_process(COMMAND nproc OUTPUT_VARIABLE cores OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE nproc_failed)
    if(nproc_failed OR NOT cores MATCHES "^[0-9]+$")
      include(ProcessorCount)
      ProcessorCount(cores)
    endif()
    if(cores LESS 2)
      set(cores 2)
    endif()
    add_test(NAME CompileAlone
             COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target check_alone -j ${cores})
    set_tests_properties(CompileAlone PROPERTIES COST 100000 TIMEOUT 900)
  endif()
endfunction()
