# The intro film before the first level: its screen is listed with the screen flow. The film, its
# poster and its skip button are pictures in assets/art/Intro and the clips of assets/clips/intro.xml,
# written by tools/introart/generate.py and committed; run it again after changing it. The film's
# soundtrack is a recipe of assets/sounds/sounds.txt.
brum_test_sources(
  tests/game/mvc/ui/IntroScreenTest.cpp
)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(intro_art_generated COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/introart/generate.py
             --root ${CMAKE_SOURCE_DIR} --check)
endif()
