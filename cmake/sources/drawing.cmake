brum_test_sources(
  tests/game/drawing/DrawnFramesTest.cpp
)
