# Battlefield: physics world, bunker elements, level construction, ground physics, scoring.

brum_game_sources(
  src/game/gamePlay/GpuGamePlay.cpp
  src/game/gamePlay/core/ContactListener.cpp
  src/game/gamePlay/core/GameWorld.cpp
  src/game/gamePlay/core/QuickPhys.cpp
  src/game/gamePlay/core/materials/MaterialBase.cpp
  src/game/gamePlay/core/shapes/ShapeBase.cpp
  src/game/gamePlay/mvc/foreground/ForegroundController.cpp
  src/game/gamePlay/mvc/model/GamePlayElementsModel.cpp
  src/game/gamePlay/mvc/model/GamePlayModel.cpp
  src/game/gamePlay/mvc/model/levels/LevelsModel.cpp
  src/game/gamePlay/utils/ElementsUtils.cpp
  src/game/gamePlay/utils/GameUtils.cpp
  src/game/gamePlay/utils/GroundFactory.cpp
  src/game/gamePlay/utils/GroundUtils.cpp
  src/game/gamePlay/utils/LevelUtils.cpp
  src/game/gamePlay/utils/ScoreSystemFactory.cpp
  src/game/gamePlay/utils/ShapeBaseController.cpp
)

brum_tool(battle_sim SOURCES tools/battle_sim/main.cpp tools/battle_sim/BattleSim.cpp LIBS game)

brum_test_sources(
  tools/battle_sim/BattleSim.cpp
  tests/game/gamePlay/core/GameWorldTest.cpp
  tests/game/gamePlay/core/QuickPhysTest.cpp
  tests/game/gamePlay/core/shapes/ShapeBaseTest.cpp
  tests/game/gamePlay/mvc/model/GamePlayModelTest.cpp
  tests/game/gamePlay/utils/GroundUtilsTest.cpp
  tests/game/gamePlay/utils/LevelUtilsTest.cpp
  tests/tools/battle_sim/BattleSimTest.cpp
)

# The same run twice in fresh processes gives the same output.
brum_check(battle_sim_repeatable COMMAND bash ${CMAKE_SOURCE_DIR}/tools/battle_sim/check-repeatable.sh
           $<TARGET_FILE:battle_sim> ${CMAKE_SOURCE_DIR}/tests/fixtures/levels/battle.xml)
