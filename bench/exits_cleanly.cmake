# Runs one benchmark of a program once, as briefly as the library allows,
# with its folders in a fresh BENCH_DIR, and fails unless the program exits
# with 0 and leaves that folder empty. Timings are not looked at.
#   cmake -DPROGRAM=... -DFILTER=... -DBENCH_DIR=... -P exits_cleanly.cmake
file(REMOVE_RECURSE "${BENCH_DIR}")
file(MAKE_DIRECTORY "${BENCH_DIR}")
set(ENV{CORVID_BENCH_DIR} "${BENCH_DIR}")
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${PROGRAM}" "--benchmark_filter=${FILTER}" --benchmark_min_time=0.001
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${result}:\n${output}")
endif()
file(GLOB left "${BENCH_DIR}/*")
if(left)
  message(FATAL_ERROR "${PROGRAM} left ${left} behind")
endif()
file(REMOVE_RECURSE "${BENCH_DIR}")
