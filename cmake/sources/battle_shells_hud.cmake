# The shells on the HUD: the ammunition panel's view, the out-of-ammunition screen and the mission
# screens' shared ways out, the first-use shell help on the battle root, the sidebar, the tutorial
# panel and the pre-tutorial picture.

brum_game_sources(
  src/game/gamePlay/mvc/view/ui/panels/AmmoPanelView.cpp
  src/game/gamePlay/mvc/view/ui/HelpScreenView.cpp
  src/game/gamePlay/mvc/controller/ui/screens/BaseScreenController.cpp
  src/game/gamePlay/mvc/controller/ui/screens/NoAmmoScreenController.cpp
  src/game/gamePlay/mvc/view/ui/screens/NoAmmoScreenView.cpp
  src/game/gamePlay/mvc/controller/ui/panels/SidebarController.cpp
  src/game/gamePlay/mvc/view/ui/panels/SidebarView.cpp
  src/game/gamePlay/mvc/model/ui/panels/TutorialPanelModel.cpp
  src/game/gamePlay/mvc/controller/ui/panels/TutorialPanelController.cpp
  src/game/gamePlay/mvc/view/ui/panels/TutorialPanelView.cpp
  src/game/gamePlay/mvc/view/ui/PretutorialView.cpp
)

brum_test_sources(
  tests/game/gamePlay/mvc/ShellsHudTest.cpp
  tests/game/gamePlay/mvc/ShellsHelpTest.cpp
)

# The shells' scripted headless path: the counts and the help of three levels, and a level played
# out of ammunition to the wait button.
brum_check(no_ammo_check COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/no-ammo-check $<TARGET_FILE:brumvale>)
