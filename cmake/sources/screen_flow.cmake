# Screen flow: the state machine, the screens manager and its systems, the full-screen and panel
# bases with the menu's flow, the overlay base and the menu buttons.

brum_game_sources(
  src/stateMachine/State.cpp
  src/stateMachine/StateMachine.cpp
  src/game/mvc/ui/screens/manager/systems/MenuNavigationSystem.cpp
  src/game/mvc/ui/screens/manager/systems/OverlaySystem.cpp
  src/game/mvc/ui/screens/manager/systems/PopupSystem.cpp
  src/game/mvc/ui/screens/major/MajorScreen.cpp
  src/game/mvc/ui/screens/major/intro/IntroScreen.cpp
  src/game/mvc/ui/screens/major/menu/Menu.cpp
  src/game/mvc/ui/screens/major/menu/BackgroundInMenu.cpp
  src/game/mvc/ui/screens/major/menu/MenuClips.cpp
  src/game/mvc/ui/screens/major/menu/MenuNavigation.cpp
  src/game/mvc/ui/screens/major/menu/MenuTop.cpp
  src/game/gamePlay/mvc/controller/ui/screens/ExitScreenController.cpp
  src/game/gamePlay/mvc/view/ui/screens/ExitScreenView.cpp
  src/game/mvc/ui/screens/major/menu/StartScreen.cpp
  src/game/mvc/ui/screens/major/menu/core/MenuPanel.cpp
  src/game/mvc/ui/screens/major/menu/faction/screens/SelectionPanel.cpp
  src/game/mvc/ui/screens/major/menu/faction/screens/FactionsScreen.cpp
  src/game/mvc/ui/screens/major/menu/faction/screens/MissionsScreen.cpp
  src/game/mvc/ui/screens/major/menu/faction/screens/LevelScreen.cpp
  src/game/mvc/ui/screens/major/menu/faction/items/FactionMapItem.cpp
  src/game/mvc/ui/screens/major/menu/faction/items/LevelBtn.cpp
  src/game/mvc/ui/screens/major/menu/faction/items/Orientation.cpp
  src/game/mvc/ui/screens/major/menu/faction/items/SingleFactionMapItem.cpp
  src/game/mvc/ui/screens/overlay/Overlay.cpp
  src/game/mvc/ui/buttons/MenuButton.cpp
  src/game/mvc/ui/buttons/MuteButton.cpp
  src/game/mvc/ui/buttons/StretchableButton.cpp
  src/game/mvc/ui/buttons/FireButton.cpp
)

brum_test_sources(
  tests/stateMachine/StateMachineTest.cpp
)

brum_test_sources(
  tests/game/mvc/ui/ScreenFlowTest.cpp
  tests/game/mvc/ui/MenuContainerTest.cpp
  tests/game/mvc/ui/SelectionPanelsTest.cpp
)
brum_test_sources(
  tests/game/mvc/ui/buttons/MenuButtonsTest.cpp
)
# The menus' scripted headless path, from the start screen into a level.
brum_check(menu_check COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/menu-check $<TARGET_FILE:brumvale>)
