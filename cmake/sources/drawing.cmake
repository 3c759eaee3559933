brum_test_sources(
  tests/game/drawing/CrispArtTest.cpp
  tests/game/drawing/DrawnFramesTest.cpp
  tests/game/drawing/WindowFramesTest.cpp
)
# The same frames drawn in a window (GL on a private Xvfb display) and headless.
brum_check(window_frames_check SKIP_RETURN_CODE 77
           COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/window-frames-check $<TARGET_FILE:unit_tests>)
