# The aftermath of destruction: combos and the count of leftover shells.

brum_game_sources(
  src/game/gamePlay/effects/ComboManager.cpp
)

brum_test_sources(
  tests/game/gamePlay/effects/ComboManagerTest.cpp
)
