# Common compile settings for every target of the project.
add_library(wq_options INTERFACE)
target_compile_options(wq_options INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if(WQ_WERROR)
  target_compile_options(wq_options INTERFACE -Werror)
endif()
if(WQ_SANITIZE)
  target_compile_options(wq_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(wq_options INTERFACE -fsanitize=address,undefined)
  # Each executable carries the sanitizer defaults (a definition in a shared
  # library would lose to the runtime's own weak one).
  target_sources(wq_options INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp>)
endif()
if(WQ_FUZZ)
  # Coverage for the fuzzer in every object; the fuzz programs add the
  # fuzzer's own main.
  target_compile_options(wq_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(wq_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
target_include_directories(wq_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

# wq_collect_sources(<var> <dir>...): every .cpp below the folders, sorted.
function(wq_collect_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  list(SORT all)
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# wq_test_binary(<name> <source dir> LIBS <libs>...): one GoogleTest binary per
# top folder, discovered test by test, run headless.
function(wq_test_binary name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  wq_collect_sources(srcs ${dir})
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE wq_options wq_test_main ${ARG_LIBS}
    GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES
      ENVIRONMENT QT_QPA_PLATFORM=offscreen
      TIMEOUT 300)
endfunction()
