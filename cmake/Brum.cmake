# Helpers used by the fragments in cmake/sources. Each fragment registers the files of one module;
# cmake/Targets.cmake turns the collected lists into the project's targets.

set(BRUM_WARNINGS -Wall -Wextra -Wno-unused-parameter)
# GCC 12 reports overlapping copies inside std::string concatenation that cannot happen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND BRUM_WARNINGS -Wno-restrict)
endif()
# The sanitizers' instrumentation makes GCC report uninitialised reads that cannot happen (inside
# libstdc++'s std::regex, for one); the Release build keeps the warning.
if(BRUM_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND BRUM_WARNINGS -Wno-maybe-uninitialized)
endif()
if(BRUM_WERROR)
  list(APPEND BRUM_WARNINGS -Werror)
endif()

# brum_platform_sources(file...): files of the static library `platform`.
function(brum_platform_sources)
  set_property(GLOBAL APPEND PROPERTY BRUM_PLATFORM_SOURCES ${ARGN})
endfunction()

# brum_game_sources(file...): files of the static library `game`.
function(brum_game_sources)
  set_property(GLOBAL APPEND PROPERTY BRUM_GAME_SOURCES ${ARGN})
endfunction()

# brum_test_sources(file...): files of `unit_tests`.
function(brum_test_sources)
  set_property(GLOBAL APPEND PROPERTY BRUM_TEST_SOURCES ${ARGN})
endfunction()

# brum_bench(name file...): a Google Benchmark executable linked with game and platform.
function(brum_bench name)
  set_property(GLOBAL APPEND PROPERTY BRUM_BENCHES ${name})
  set_property(GLOBAL PROPERTY BRUM_BENCH_${name} ${ARGN})
endfunction()

# brum_tool(name SOURCES file... [LIBS lib...]): a build-time or developer tool under tools/.
function(brum_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY BRUM_TOOLS ${name})
  set_property(GLOBAL PROPERTY BRUM_TOOL_${name}_SOURCES ${T_SOURCES})
  set_property(GLOBAL PROPERTY BRUM_TOOL_${name}_LIBS ${T_LIBS})
endfunction()

# brum_asset_step(callback): a function, defined by a fragment, that is called once every target
# exists and adds the custom commands that build packaged assets.
function(brum_asset_step callback)
  set_property(GLOBAL APPEND PROPERTY BRUM_ASSET_STEPS ${callback})
endfunction()

# brum_check(name [SKIP_RETURN_CODE n] COMMAND cmd...): an extra test run by ctest (layering check,
# smoke runs, ...); a command that exits n is reported as skipped.
function(brum_check name)
  cmake_parse_arguments(C "" "SKIP_RETURN_CODE" "COMMAND" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY BRUM_CHECKS ${name})
  set_property(GLOBAL PROPERTY BRUM_CHECK_${name} ${C_COMMAND})
  set_property(GLOBAL PROPERTY BRUM_CHECK_${name}_SKIP "${C_SKIP_RETURN_CODE}")
endfunction()

# brum_fuzz(name SOURCES file...): a fuzz target under fuzz/<name>/ with its seed corpus in
# fuzz/<name>/corpus and the inputs that once failed in fuzz/<name>/regressions (docs/fuzzing.md).
function(brum_fuzz name)
  cmake_parse_arguments(F "" "" "SOURCES" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY BRUM_FUZZ_TARGETS ${name})
  set_property(GLOBAL PROPERTY BRUM_FUZZ_${name}_SOURCES ${F_SOURCES})
endfunction()
