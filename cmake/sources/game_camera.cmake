# The battle camera: the fit scale, the layer's bounds and the parallax step, the supply follow,
# the shake and the zoom states.
brum_game_sources(
  src/game/gamePlay/utils/Zoomer.cpp
)
brum_test_sources(
  tests/game/gamePlay/utils/ZoomerTest.cpp
)
