# The tuning workshop: the overlay, the part-by-part editor, the parts strip and the tuning sounds.

brum_game_sources(
  src/game/mvc/sounds/TuningSoundPlayer.cpp
  src/game/mvc/ui/screens/overlay/tuning/PartsScrollbar.cpp
  src/game/mvc/ui/screens/overlay/tuning/PartsScrollbarSlot.cpp
  src/game/mvc/ui/screens/overlay/tuning/TuningOverlay.cpp
  src/game/mvc/ui/screens/overlay/tuning/TankThumbnailUpload.cpp
)

brum_test_sources(
  tests/game/mvc/ui/screens/overlay/tuning/TuningOverlayTest.cpp
  tests/game/mvc/ui/screens/overlay/tuning/WorkshopControlsTest.cpp
  tests/platform/display/PixelHitTestTest.cpp
)
