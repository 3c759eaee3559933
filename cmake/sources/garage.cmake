# The garage: the overlay with its tank groups, the slots and the XP thermometer.

brum_game_sources(
  src/game/mvc/ui/screens/overlay/garage/GarageOverlay.cpp
  src/game/mvc/ui/screens/overlay/garage/GarageVisualSlot.cpp
  src/game/mvc/ui/screens/overlay/garage/GarageThermometer.cpp
)

brum_test_sources(
  tests/game/mvc/ui/screens/overlay/garage/GarageOverlayTest.cpp
  tests/game/mvc/ui/screens/overlay/garage/GarageControlsTest.cpp
)
