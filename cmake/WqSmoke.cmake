# The smoke tests drive real windows under Xvfb. They wait for what they
# expect, not for a time, so a loaded machine slows them but does not fail
# them, and most of their time is spent waiting: each takes one of ctest's
# slots. They are the longest entries: started first, they do not hold up
# the end of a run. The helper programs they wait with lie beside the tested
# ones. Each wait of a script has its own deadline, so a hang fails the
# script itself; ctest's limit only ends a script that is slow as a whole,
# and on a machine shared with other builds a script of a minute has taken
# four: the limit is that of the other entries.
set(WQ_SMOKE_SCRIPTS ${PROJECT_SOURCE_DIR}/tests/smoke)
set(WQ_SMOKE_TIMEOUT 600)
set(WQ_SMOKE_COST 1000)

# The sample board and the script that seeds a copy of it: the two arguments
# that most smoke scripts take after the program they drive.
set(wq_sample_board ${PROJECT_SOURCE_DIR}/samples/DEMO ${PROJECT_SOURCE_DIR}/scripts/seed-sample-board.sh)

# wq_smoke(<name> <script> <argument>... [SKIP_RETURN_CODE <code>]): the test
# <name> runs tests/smoke/<script> with the arguments; SKIP_RETURN_CODE names
# the exit code by which the script says it was skipped.
function(wq_smoke name script)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "SKIP_RETURN_CODE" "")
  add_test(NAME ${name} COMMAND ${WQ_SMOKE_SCRIPTS}/${script} ${ARG_UNPARSED_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES COST ${WQ_SMOKE_COST} TIMEOUT ${WQ_SMOKE_TIMEOUT}
    ENVIRONMENT WQ_SMOKE_TOOLS=${WQ_OUTPUT_DIR})
  if(DEFINED ARG_SKIP_RETURN_CODE)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE ${ARG_SKIP_RETURN_CODE})
  endif()
endfunction()
