# Country flags (the place-name table and its pictures) and the static tank picture of the start
# screen and the leaderboard. The flag pictures (assets/art/Flags, packed as atlas "Flags") are
# written by tools/flagart/generate.py and committed; run it again after changing the generator.
brum_game_sources(
  src/game/mvc/data/flags/FlagsHolder.cpp
  src/game/mvc/ui/screens/overlay/leaderboard/LeaderboardTankView.cpp
)
brum_test_sources(
  tests/game/mvc/data/flags/FlagsHolderTest.cpp
  tests/game/mvc/ui/screens/overlay/leaderboard/LeaderboardTankViewTest.cpp
)
# The committed flag pictures are what the generator writes.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(flag_art_generated COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/flagart/generate.py
             --root ${CMAKE_SOURCE_DIR} --check)
endif()
