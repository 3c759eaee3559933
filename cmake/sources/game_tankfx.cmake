# The tank's battle furniture: the joystick, the aim arrow, the firing effects, the parachute and
# the fire image's gradient. Written by tools/tankfx/generate.py into assets/art/Controls,
# assets/art/TankFire and assets/clips/tankfx.xml and committed; run it again after changing it.
brum_test_sources(
  tests/game/gamePlay/mvc/TankFxArtTest.cpp
)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(tank_fx_art_generated COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/tankfx/generate.py
             --root ${CMAKE_SOURCE_DIR} --check)
endif()
