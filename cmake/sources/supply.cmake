# The supply drop: the plane, its box and the collection, and the HUD's supply countdown.

brum_game_sources(
  src/game/gamePlay/mvc/plane/AmmoPlaneController.cpp
  src/game/gamePlay/mvc/plane/AmmoPlaneView.cpp
  src/game/gamePlay/mvc/controller/ui/panels/ExtraAmmoPanelController.cpp
  src/game/gamePlay/mvc/view/ui/panels/ExtraAmmoPanelView.cpp
)

brum_test_sources(
  tests/game/gamePlay/mvc/AmmoPlaneTest.cpp
  tests/game/gamePlay/mvc/ExtraAmmoPanelTest.cpp
  tests/game/gamePlay/mvc/SupplyScreensTest.cpp
)

# The plane, the crate, the parachute, the star burst and the countdown's plates come from
# assets/art/Supply, written by tools/supplyart/generate.py and committed; run it again after
# changing it.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(supply_art_generated COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/supplyart/generate.py
             --root ${CMAKE_SOURCE_DIR} --check)
endif()
