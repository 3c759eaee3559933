# The battle's core: its root and pools, the triad bases of the battle layer, the mission's model,
# controller and view, the least of the HUD the battle relies on, the element registry.

brum_game_sources(
  src/game/gamePlay/CustomFonts.cpp
  src/game/gamePlay/GpuPool.cpp
  src/game/gamePlay/mvc/core/AbstractGpuController.cpp
  src/game/gamePlay/mvc/core/AbstractGpuModel.cpp
  src/game/gamePlay/mvc/core/AbstractGpuView.cpp
  src/game/gamePlay/mvc/controller/GamePlayController.cpp
  src/game/gamePlay/mvc/view/GamePlayView.cpp
  src/game/gamePlay/mvc/view/ui/GamePlayUIView.cpp
  src/game/gamePlay/mvc/model/ui/panels/AmmoPanelModel.cpp
  src/game/gamePlay/mvc/model/ui/panels/ExtraAmmoPanelModel.cpp
  src/game/gamePlay/mvc/model/ui/panels/ZombiesPanelModel.cpp
  src/game/gamePlay/mvc/controller/ui/panels/AmmoPanelController.cpp
  src/game/gamePlay/mvc/controller/ui/panels/WindPanelController.cpp
  src/game/gamePlay/mvc/controller/ui/panels/ZombiesPanelController.cpp
)

brum_test_sources(
  tests/game/gamePlay/GpuPoolTest.cpp
  tests/game/gamePlay/mvc/MissionEventsTest.cpp
  tests/game/gamePlay/mvc/LevelsModelTest.cpp
)
