# Rar Evav, who drives across the first level of every mission before the tank enters (his
# controller is listed with the tank's). His picture comes from assets/art/Villain, written by
# tools/villainart/generate.py and committed; run it again after changing it.
brum_game_sources(
  src/game/gamePlay/mvc/view/rarEvav/RarEvavView.cpp
)
brum_test_sources(
  tests/game/gamePlay/mvc/VillainDriveTest.cpp
)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(villain_art_generated COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/villainart/generate.py
             --root ${CMAKE_SOURCE_DIR} --check)
endif()
