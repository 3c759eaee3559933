# The battle HUD: the triad bases of the classic tree, the HUD layer, the score, XP, enemies-left,
# wind and mission-name panels, the pause switch, and the UI kit that draws their pictures.

brum_game_sources(
  src/game/gamePlay/mvc/controller/core/AbstractController.cpp
  src/game/gamePlay/mvc/model/core/AbstractModel.cpp
  src/game/gamePlay/mvc/view/core/AbstractView.cpp
  src/game/gamePlay/mvc/model/ui/panels/ScoreModel.cpp
  src/game/gamePlay/mvc/model/ui/panels/LevelPanelModels.cpp
  src/game/gamePlay/mvc/controller/ui/panels/ScorePanelController.cpp
  src/game/gamePlay/mvc/view/ui/panels/HudClips.cpp
  src/game/gamePlay/mvc/view/ui/panels/ScorePanelViews.cpp
  src/game/gamePlay/mvc/view/ui/panels/LevelPanelViews.cpp
  src/game/mvc/utils/PauseUtil.cpp
)

brum_test_sources(
  tests/game/gamePlay/mvc/HudBasesTest.cpp
  tests/game/gamePlay/mvc/HudPanelsTest.cpp
)

find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(ui_kit_generated COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/uikit/generate.py
             --root ${CMAKE_SOURCE_DIR} --check)
endif()

# The mission screens: victory with medals, the new XP level panel, the pause screen, and the
# seams of the advert and back-end services they call.
brum_game_sources(
  src/game/gamePlay/mvc/controller/ui/screens/VictoryScreenController.cpp
  src/game/gamePlay/mvc/controller/ui/screens/NewXPLevelPanelController.cpp
  src/game/gamePlay/mvc/controller/ui/screens/PauseScreenController.cpp
  src/game/gamePlay/mvc/view/ui/screens/VictoryScreenView.cpp
  src/game/gamePlay/mvc/view/ui/screens/NewXPLevelPanelView.cpp
  src/game/gamePlay/mvc/view/ui/screens/PauseScreenView.cpp
  src/game/mvc/services/admob/AdmobService.cpp
)

brum_test_sources(
  tests/game/gamePlay/mvc/MissionScreensTest.cpp
)
