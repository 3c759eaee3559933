# The battle's scenery: the backdrop tables, the parallax backdrop and the menu backdrop, the
# clouds, the ground's strata and decorations, the bush strip. Their pictures (atlases Skies*,
# Scenery*, MenuBackground) and the decoration clips (assets/clips/groundelems.xml) are written by
# tools/sceneryart/generate.py and committed; run it again after changing the generator.

brum_game_sources(
  src/game/gamePlay/mvc/background/BackgroundModel.cpp
  src/game/gamePlay/mvc/background/BackgroundController.cpp
  src/game/gamePlay/mvc/background/BackgroundView.cpp
  src/game/gamePlay/mvc/clouds/CloudsController.cpp
  src/game/gamePlay/mvc/clouds/CloudsView.cpp
  src/game/gamePlay/mvc/bush/BushController.cpp
)

brum_test_sources(
  tests/game/gamePlay/mvc/SceneryTest.cpp
  tests/game/gamePlay/mvc/SceneryScreenTest.cpp
  tests/game/gamePlay/mvc/BattleLightTest.cpp
  tests/game/gamePlay/utils/GroundDrawingTest.cpp
)

brum_bench(ground_bench bench/GroundBench.cpp tools/battle_sim/BattleSim.cpp)
function(brum_ground_bench_paths)
  if(TARGET ground_bench)
    target_compile_definitions(ground_bench PRIVATE BRUM_ASSETS_OUT="${CMAKE_BINARY_DIR}/assets")
  endif()
endfunction()
brum_asset_step(brum_ground_bench_paths)

find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(scenery_art_generated COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/sceneryart/generate.py
             --root ${CMAKE_SOURCE_DIR} --check)
endif()
