# The unity build is an optimisation, never a requirement: a source that
# compiles only because a neighbour in its unit included a header or said
# `using namespace` breaks when the units are cut differently, and in any
# build without units. wq_check_alone(<target>) compiles each of the target's
# own sources alone, syntax only, with the flags its unity build has: such a
# source fails the test entry CompileAlone with the compiler's error. The
# checks are build steps of their own, outside the default build, so only
# what changed is checked again. The first source of each unity file has no
# neighbour before it: the target's own build compiled it alone, and its
# check only makes sure that it still opens its unit (compile-alone.sh),
# unless a precompiled header comes before it there.
# WQ_CHECK_ALONE=OFF leaves them out (the release build of `make run` does);
# without units the build itself is the check.
option(WQ_CHECK_ALONE "Compile each source alone as well, syntax only, in a unity build" ON)
set(WQ_COMPILE_ALONE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/compile-alone.sh)
# Every check at once: cmake --build build/test --target check_alone
if(WQ_CHECK_ALONE AND CMAKE_UNITY_BUILD)
  add_custom_target(check_alone)
endif()
# Most of a lone compile is the headers. A header that at least this many
# sources of a target begin with is compiled once into a precompiled header
# for their checks: a source that begins with it reads the same text either
# way, so it is still checked alone (compile-alone.sh makes sure it still
# begins so, and compiles it without the header otherwise).
set(WQ_ALONE_SHARED_START 8)

# _wq_first_include(<file> <var>): the project header that <file> includes
# before any line other than a blank one, a // comment or `#pragma once`;
# empty when it begins otherwise. compile-alone.sh reads files by this rule.
function(_wq_first_include file out)
  get_property(known GLOBAL PROPERTY "wq_first_include:${file}" SET)
  if(known)
    get_property(result GLOBAL PROPERTY "wq_first_include:${file}")
    set(${out} "${result}" PARENT_SCOPE)
    return()
  endif()
  set(result "")
  file(STRINGS ${file} lines LIMIT_COUNT 80)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line STREQUAL "#pragma once" OR
       (line MATCHES "^//" AND NOT line MATCHES "\\\\$"))
      continue()
    endif()
    if(line MATCHES "^#include \"([^\"]+)\"[ \t]*(//.*)?$")
      set(name ${CMAKE_MATCH_1})
      get_filename_component(dir ${file} DIRECTORY)
      foreach(base ${dir} ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
        if(EXISTS ${base}/${name})
          cmake_path(SET result NORMALIZE ${base}/${name})
          break()
        endif()
      endforeach()
      if(NOT result MATCHES "^${PROJECT_SOURCE_DIR}/")
        set(result "")
      endif()
    endif()
    break()
  endforeach()
  set_property(GLOBAL PROPERTY "wq_first_include:${file}" "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# _wq_start_headers(<file> <var>): the headers <file> begins with: its first
# include, that header's first include, and so on.
function(_wq_start_headers file out)
  set(headers)
  set(current ${file})
  while(TRUE)
    _wq_first_include(${current} next)
    if(NOT next OR next IN_LIST headers)
      break()
    endif()
    list(APPEND headers ${next})
    set(current ${next})
  endwhile()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# _wq_alone_target(<check> <target> <start header or ""> <sources>...): an
# object library that checks the sources with every flag of <target>: its
# own, and its libraries' usage requirements (system headers stay system
# headers); with the start header precompiled when one is given.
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
  get_target_property(target_precompiled ${target} PRECOMPILE_HEADERS)
  get_target_property(target_reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(NOT target_precompiled AND NOT target_reused)
    get_target_property(binary_dir ${target} BINARY_DIR)
    list(APPEND launcher --unity ${binary_dir}/CMakeFiles/${target}.dir/Unity)
  endif()
  if(start)
    target_precompile_headers(${check} PRIVATE ${start})
    list(APPEND launcher --start ${start})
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
  foreach(source IN LISTS sources)
    get_source_file_property(generated ${source} DIRECTORY ${source_dir} GENERATED)
    if(source MATCHES "\\.cpp$" AND NOT generated)
      # Source properties belong to the target's folder: the check is made
      # in the top folder, so it takes over the one the build uses.
      get_source_file_property(skip_pch ${source} DIRECTORY ${source_dir} SKIP_PRECOMPILE_HEADERS)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      if(skip_pch)
        set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
      list(APPEND own ${source})
    endif()
  endforeach()
  list(LENGTH own count)
  if(count LESS 2)
    return()  # one source is a unit of its own
  endif()
  # The headers each source begins with, and how many sources begin with
  # each. A target with a precompiled header of its own keeps it.
  set(index 0)
  set(begin_headers)
  foreach(source IN LISTS own)
    set(start_${index})
    if(NOT precompiled)
      _wq_start_headers(${source} start_${index})
    endif()
    foreach(header IN LISTS start_${index})
      if(NOT DEFINED begin_count_${header})
        set(begin_count_${header} 0)
        list(APPEND begin_headers ${header})
      endif()
      math(EXPR begin_count_${header} "${begin_count_${header}} + 1")
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  # Each source to the shared header nearest to it, or to none; a header
  # that fewer sources than that get is not shared after all.
  set(candidates)
  foreach(header IN LISTS begin_headers)
    if(begin_count_${header} GREATER_EQUAL WQ_ALONE_SHARED_START)
      list(APPEND candidates ${header})
    endif()
  endforeach()
  while(TRUE)
    set(index 0)
    set(shared)
    set(plain)
    foreach(source IN LISTS own)
      set(chosen "")
      foreach(header IN LISTS start_${index})
        if(header IN_LIST candidates)
          set(chosen ${header})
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
    foreach(header IN LISTS shared)
      list(LENGTH sources_of_${header} count)
      if(count LESS WQ_ALONE_SHARED_START)
        list(REMOVE_ITEM candidates ${header})
        set(dropped TRUE)
      endif()
    endforeach()
    if(NOT dropped)
      break()
    endif()
  endwhile()
  if(plain)
    _wq_alone_target(${target}_alone ${target} "" ${plain})
  endif()
  set(number 0)
  foreach(header IN LISTS shared)
    math(EXPR number "${number} + 1")
    _wq_alone_target(${target}_alone_${number} ${target} ${header} ${sources_of_${header}})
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
       AND NOT target MATCHES "_alone(_[0-9]+)?$")
      wq_check_alone(${target})
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(below IN LISTS folders)
    wq_check_alone_everywhere(${below})
  endforeach()
  if(ARGC EQUAL 0 AND TARGET check_alone)
    # A test entry, not a build step: the test entries leave most cores idle
    # while they wait on windows and processes, and the lone compiles fill
    # them; started first, it ends with the others.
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
