# The information overlays (end screen, help, credits, mechanic), the profile dialog and the
# on-screen keyboard that types into it.

brum_game_sources(
  src/game/mvc/ui/screens/overlay/endscreen/EndscreenOverlay.cpp
  src/game/mvc/ui/screens/overlay/help/HelpOverlay.cpp
  src/game/mvc/ui/screens/overlay/credits/CreditsOverlay.cpp
  src/game/mvc/ui/screens/overlay/mechanic/MechanicOverlay.cpp
  src/game/mvc/ui/screens/overlay/userconfig/UserConfigOverlay.cpp
  src/keyboard/vkb/KeyBoardUI.cpp
  src/keyboard/vkb/KeyFactory.cpp
  src/keyboard/vkb/InputArea.cpp
  src/keyboard/vkb/keys/KeyFace.cpp
  src/keyboard/vkb/keys/LightKey.cpp
  src/keyboard/vkb/keys/DarkKey.cpp
)

brum_test_sources(
  tests/keyboard/VirtualKeyBoardTest.cpp
  tests/game/mvc/ui/screens/overlay/InformationOverlaysTest.cpp
  tests/game/mvc/ui/screens/overlay/userconfig/UserConfigOverlayTest.cpp
  tests/game/mvc/ui/screens/overlay/userconfig/ProfileScriptTest.cpp
  tests/game/mvc/ui/screens/overlay/userconfig/ProfileControlsTest.cpp
)
