# The unity build is an optimisation, never a requirement: a source that
# compiles only because a neighbour in its unit included a header or said
# `using namespace` breaks when the units are cut differently, and so does a
# source that leans on its target's precompiled header. So the test build
# also compiles each source of every target alone, syntax only, with its
# target's flags and no precompiled header: an object library <target>_alone
# per target, whose compiles cmake/compile-alone.sh turns into syntax checks
# that leave an empty object. They are build steps like any other, so only
# what changed is checked again; outside the default build, under the target
# check_alone, which `make test` builds. WQ_CHECK_ALONE=OFF leaves them out
# (the release build of `make run` and the fuzz build do).
#
# A header is proved by the source of its name, which includes it. A header
# with no such source may lean on what its includers bring first, so it is
# compiled alone too, as CMake's header verification does: a source of one
# include line, in the check of its folder's target. The entry
# CompileAlone.CoversEveryTrackedSource (cmake/check-alone-coverage.sh) finds
# a tracked source or header that no check compiles.
option(WQ_CHECK_ALONE "Compile each source alone as well, syntax only" ON)
# There in every build, empty where the checks are left out, so that `make
# test` can always name it.
add_custom_target(check_alone)

# The checks go through ccache as the build's compiles do, with paths below
# the source folder hashed relative to it and the working folder left out (a
# syntax check writes no debug information), so that another clone of the
# tree finds them; the headers come from the compiler's dependency file
# (depend mode), so that a check not found costs no preprocessing beside it.
set(WQ_ALONE_LAUNCHER ${WQ_ENV_PROGRAM} ${WQ_COMPILER_ENV})
if(CCACHE_PROGRAM)
  list(APPEND WQ_ALONE_LAUNCHER CCACHE_SLOPPINESS=${WQ_CCACHE_SLOPPINESS} CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
       CCACHE_NOHASHDIR=true CCACHE_DEPEND=true sh ${CMAKE_CURRENT_LIST_DIR}/compile-alone.sh ${CCACHE_PROGRAM})
else()
  list(APPEND WQ_ALONE_LAUNCHER sh ${CMAKE_CURRENT_LIST_DIR}/compile-alone.sh)
endif()

# wq_alone_library(<check> <source>...): the object library of lone compiles,
# syntax only, under check_alone.
function(wq_alone_library check)
  add_library(${check} OBJECT EXCLUDE_FROM_ALL ${ARGN})
  set_target_properties(${check} PROPERTIES UNITY_BUILD OFF DISABLE_PRECOMPILE_HEADERS ON
                        CXX_COMPILER_LAUNCHER "${WQ_ALONE_LAUNCHER}")
  add_dependencies(check_alone ${check})
endfunction()

# wq_check_alone(<target>): the check of the target's own C++ sources, with
# every flag the target compiles them with: its own, and its libraries'
# usage requirements (system headers stay system headers). The folders of
# the sources are noted for the headers without a source of their name.
function(wq_check_alone target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(own)
  foreach(source IN LISTS sources)
    get_source_file_property(generated ${source} DIRECTORY ${source_dir} GENERATED)
    if(source MATCHES "\\.cpp$" AND NOT generated)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      list(APPEND own ${source})
    endif()
  endforeach()
  if(NOT own)
    return()
  endif()
  set(check ${target}_alone)
  wq_alone_library(${check} ${own})
  get_target_property(libraries ${target} LINK_LIBRARIES)
  if(libraries)
    target_link_libraries(${check} PRIVATE ${libraries})
  endif()
  foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES
                   CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN)
    get_target_property(value ${target} ${property})
    if(value)
      set_property(TARGET ${check} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type MATCHES "^(SHARED|MODULE)_LIBRARY$")
    get_target_property(define_symbol ${target} DEFINE_SYMBOL)
    if(NOT define_symbol)
      set(define_symbol ${target}_EXPORTS)
    endif()
    target_compile_definitions(${check} PRIVATE ${define_symbol})
  endif()
  # What the target's own steps generate is there before its sources are checked.
  add_dependencies(${check} ${target})
  foreach(source IN LISTS own)
    cmake_path(GET source PARENT_PATH folder)
    get_property(known GLOBAL PROPERTY "WQ_ALONE_CHECK_OF:${folder}" SET)
    if(NOT known)
      set_property(GLOBAL PROPERTY "WQ_ALONE_CHECK_OF:${folder}" ${check})
      set_property(GLOBAL APPEND PROPERTY WQ_ALONE_FOLDERS ${folder})
    endif()
  endforeach()
endfunction()

# wq_check_lone_headers(): each header below the project's folders that has
# no .cpp of its name, compiled alone through a source of one include line
# (alone_headers/<header>.cpp of the build folder), in the check of the
# first target, in the order they were checked, with a source in the
# header's folder or below it; failing one, in the folder above, and so on.
function(wq_check_lone_headers)
  get_property(folders GLOBAL PROPERTY WQ_ALONE_FOLDERS)
  get_property(tops DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  wq_collect_files(headers *.h ${tops})
  foreach(header IN LISTS headers)
    string(REGEX REPLACE "\\.h$" ".cpp" namesake ${header})
    if(EXISTS ${namesake})
      continue()
    endif()
    cmake_path(GET header PARENT_PATH folder)
    set(check)
    while(NOT check AND NOT folder STREQUAL PROJECT_SOURCE_DIR)
      foreach(candidate IN LISTS folders)
        cmake_path(IS_PREFIX folder ${candidate} below)
        if(below)
          get_property(check GLOBAL PROPERTY "WQ_ALONE_CHECK_OF:${candidate}")
          break()
        endif()
      endforeach()
      cmake_path(GET folder PARENT_PATH above)
      if(above STREQUAL folder)
        break()
      endif()
      set(folder ${above})
    endwhile()
    if(check)
      cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
      set(probe ${PROJECT_BINARY_DIR}/alone_headers/${relative}.cpp)
      file(CONFIGURE OUTPUT ${probe} CONTENT "#include \"${relative}\"\n")
      target_sources(${check} PRIVATE ${probe})
    endif()
  endforeach()
endfunction()

# wq_check_alone_everywhere([<folder>]): wq_check_alone for every library and
# program of the folder and the folders below it that the build makes by
# default; called once, at the end of the top folder, so none is forgotten.
# There it also checks the headers without a source of their name, and the
# sanitizer defaults that every program of a sanitizer build carries
# (cmake/WqTargets.cmake), which no target names as its own.
function(wq_check_alone_everywhere)
  if(NOT WQ_CHECK_ALONE)
    return()
  endif()
  set(folder ${PROJECT_SOURCE_DIR})
  if(ARGC GREATER 0)
    set(folder ${ARGV0})
  endif()
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(aside ${target} EXCLUDE_FROM_ALL)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" AND NOT aside)
      wq_check_alone(${target})
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(below IN LISTS folders)
    wq_check_alone_everywhere(${below})
  endforeach()
  if(folder STREQUAL PROJECT_SOURCE_DIR)
    wq_check_lone_headers()
    wq_alone_library(wq_options_alone ${WQ_SANITIZER_DEFAULTS})
    target_link_libraries(wq_options_alone PRIVATE wq_options)
  endif()
endfunction()
