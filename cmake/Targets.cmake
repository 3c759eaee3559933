# Builds the project's targets from what the fragments registered.
enable_testing()
include(GoogleTest)

get_property(platform_sources GLOBAL PROPERTY BRUM_PLATFORM_SOURCES)
get_property(game_sources GLOBAL PROPERTY BRUM_GAME_SOURCES)
get_property(test_sources GLOBAL PROPERTY BRUM_TEST_SOURCES)

# Packaged assets go beside the executable so that the program runs from any working directory.
set(BRUM_ASSETS_OUT ${CMAKE_BINARY_DIR}/assets)

# The platform layer sees only itself: its include root holds nothing but a link named `platform` to
# src/platform, so its files keep writing "platform/..." while a game include fails to compile.
# The game and everything above it include from src/.
set(BRUM_PLATFORM_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include-roots/platform)
file(MAKE_DIRECTORY ${BRUM_PLATFORM_INCLUDE_ROOT})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/platform ${BRUM_PLATFORM_INCLUDE_ROOT}/platform SYMBOLIC)

add_library(platform STATIC ${platform_sources})
target_include_directories(platform PUBLIC ${BRUM_PLATFORM_INCLUDE_ROOT})
target_compile_options(platform PRIVATE ${BRUM_WARNINGS})
target_link_libraries(platform PUBLIC
  SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf
  pugixml::pugixml nlohmann_json::nlohmann_json CURL::libcurl Threads::Threads
  PkgConfig::CAIRO PkgConfig::FREETYPE PNG::PNG)

add_library(game STATIC ${game_sources})
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(game PRIVATE ${BRUM_WARNINGS})
target_link_libraries(game PUBLIC platform box2d::box2d)

add_executable(brumvale src/main.cpp)
target_compile_options(brumvale PRIVATE ${BRUM_WARNINGS})
target_link_libraries(brumvale PRIVATE game)

add_executable(unit_tests ${test_sources})
target_compile_options(unit_tests PRIVATE ${BRUM_WARNINGS})
target_include_directories(unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(unit_tests PRIVATE game GTest::gtest GTest::gmock GTest::gtest_main)
target_compile_definitions(unit_tests PRIVATE
  BRUM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  BRUM_BUILD_DIR="${CMAKE_BINARY_DIR}"
  BRUM_ASSETS_OUT="${BRUM_ASSETS_OUT}")
gtest_discover_tests(unit_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)

get_property(tools GLOBAL PROPERTY BRUM_TOOLS)
foreach(tool IN LISTS tools)
  get_property(srcs GLOBAL PROPERTY BRUM_TOOL_${tool}_SOURCES)
  get_property(libs GLOBAL PROPERTY BRUM_TOOL_${tool}_LIBS)
  add_executable(${tool} ${srcs})
  target_compile_options(${tool} PRIVATE ${BRUM_WARNINGS})
  target_include_directories(${tool} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
  target_link_libraries(${tool} PRIVATE ${libs})
  set_target_properties(${tool} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endforeach()

get_property(benches GLOBAL PROPERTY BRUM_BENCHES)
add_custom_target(bench)
foreach(b IN LISTS benches)
  get_property(srcs GLOBAL PROPERTY BRUM_BENCH_${b})
  add_executable(${b} EXCLUDE_FROM_ALL ${srcs})
  target_include_directories(${b} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(${b} PRIVATE game benchmark::benchmark)
  set_target_properties(${b} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_dependencies(bench ${b})
endforeach()

# Packaged assets: every step adds its custom commands and names its outputs in BRUM_ASSET_OUTPUTS.
get_property(steps GLOBAL PROPERTY BRUM_ASSET_STEPS)
foreach(step IN LISTS steps)
  cmake_language(CALL ${step})
endforeach()
get_property(asset_outputs GLOBAL PROPERTY BRUM_ASSET_OUTPUTS)
add_custom_target(packaged_assets ALL DEPENDS ${asset_outputs})
add_dependencies(brumvale packaged_assets)
add_dependencies(unit_tests packaged_assets)

get_property(checks GLOBAL PROPERTY BRUM_CHECKS)
foreach(check IN LISTS checks)
  get_property(cmd GLOBAL PROPERTY BRUM_CHECK_${check})
  add_test(NAME ${check} COMMAND ${cmd})
  get_property(skip GLOBAL PROPERTY BRUM_CHECK_${check}_SKIP)
  if(NOT "${skip}" STREQUAL "")
    set_tests_properties(${check} PROPERTIES SKIP_RETURN_CODE ${skip})
  endif()
endforeach()

# Fuzz targets. Every normal build has fuzz_replay, which runs each target's committed inputs under
# ctest; a BRUM_FUZZ build (clang) also makes one libFuzzer executable per target in fuzz/.
get_property(fuzz_targets GLOBAL PROPERTY BRUM_FUZZ_TARGETS)
set(fuzz_support fuzz/FuzzTarget.cpp fuzz/ScratchFolder.cpp)
set(fuzz_sources)
foreach(f IN LISTS fuzz_targets)
  get_property(srcs GLOBAL PROPERTY BRUM_FUZZ_${f}_SOURCES)
  list(APPEND fuzz_sources ${srcs})
endforeach()
list(REMOVE_DUPLICATES fuzz_sources)
add_executable(fuzz_replay fuzz/FuzzReplay.cpp ${fuzz_support} ${fuzz_sources})
target_compile_options(fuzz_replay PRIVATE ${BRUM_WARNINGS})
target_include_directories(fuzz_replay PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(fuzz_replay PRIVATE game)
foreach(f IN LISTS fuzz_targets)
  add_test(NAME fuzz_${f} COMMAND fuzz_replay ${f} ${CMAKE_SOURCE_DIR}/fuzz/${f}/corpus
    ${CMAKE_SOURCE_DIR}/fuzz/${f}/regressions)
endforeach()

if(BRUM_FUZZ)
  add_custom_target(fuzz_targets)
  foreach(f IN LISTS fuzz_targets)
    get_property(srcs GLOBAL PROPERTY BRUM_FUZZ_${f}_SOURCES)
    add_executable(fuzz_${f} EXCLUDE_FROM_ALL ${fuzz_support} ${srcs})
    target_compile_definitions(fuzz_${f} PRIVATE BRUM_LIBFUZZER)
    target_compile_options(fuzz_${f} PRIVATE ${BRUM_WARNINGS})
    target_include_directories(fuzz_${f} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tools)
    target_link_libraries(fuzz_${f} PRIVATE game)
    target_link_options(fuzz_${f} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${f} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(fuzz_targets fuzz_${f})
  endforeach()
endif()
