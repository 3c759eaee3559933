# Tank pictures and sprite sheets, unlocks by XP level, the tank art check and review tool.
# The tank art (assets/art/Tank*, assets/clips/tanks.xml) is written by tools/tankart/tankart.py
# and committed; run it again after changing the generator.
brum_game_sources(
  src/game/mvc/data/tuning/TankArtLoader.cpp
  src/game/mvc/data/tuning/TankPartsCheck.cpp
  src/game/mvc/data/tuning/TuningUnlocker.cpp
  src/game/mvc/data/tuning/UnlockedVO.cpp
  src/game/mvc/ui/screens/overlay/tuning/TankTuningVisualisation.cpp
)
brum_tool(tankpic SOURCES tools/tankpic/main.cpp LIBS game)
brum_tool(tankcheck SOURCES tools/tankcheck/main.cpp LIBS game)
brum_check(tank_art_check COMMAND $<TARGET_FILE:tankcheck> --assets ${CMAKE_BINARY_DIR}/assets)
brum_test_sources(
  tests/game/mvc/data/tuning/TankFactoryTest.cpp
  tests/game/mvc/data/tuning/TuningUnlockerTest.cpp
  tests/game/mvc/data/tuning/TankPartsCheckTest.cpp
)
# The committed tank art is what the generator writes.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(tank_art_generated COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/tankart/tankart.py
             --root ${CMAKE_SOURCE_DIR} --check)
endif()
# Two runs of the review tool write byte-identical pictures.
brum_check(tank_pictures_repeatable COMMAND bash ${CMAKE_SOURCE_DIR}/tools/tankpic/repeatable.sh $<TARGET_FILE:tankpic>)
