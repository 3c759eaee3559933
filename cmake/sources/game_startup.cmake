# Start-up: the loading screen, the application hub, the boot order, the packaged asset loading,
# the button maker, and the least of the screens, keyboard and services that start-up calls.

brum_game_sources(
  src/Preloader.cpp
  src/BrumvaleGame.cpp
  src/game/Game.cpp
  src/game/GpuRenderer.cpp
  src/cfg/boot/BootManager.cpp
  src/cfg/loaders/AssetsLoader.cpp
  src/game/gamePlay/GpuGamePlay.cpp
  src/game/gamePlay/mvc/model/levels/LevelsModel.cpp
  src/game/gamePlay/mvc/ui/WarningInfoPanel.cpp
  src/game/mvc/ui/screens/manager/ScreensManager.cpp
  src/game/mvc/ui/screens/manager/systems/ScreenSystem.cpp
  src/game/mvc/utils/UIMaker.cpp
  src/game/mvc/utils/ScreenLifetime.cpp
  src/game/mvc/services/facebook/FacebookPost.cpp
  src/game/mvc/services/firebase/LocalFirebase.cpp
  src/keyboard/VirtualKeyBoard.cpp
)

brum_test_sources(
  tests/PreloaderTest.cpp
  tests/game/mvc/ui/screens/manager/StartScreenScriptTest.cpp
  tests/game/mvc/ui/screens/MenuControlsTest.cpp
  tests/game/mvc/ui/screens/ScreenTeardownTest.cpp
  tests/game/mvc/utils/UIMakerTest.cpp
)
brum_test_sources(
  tests/game/GameMainTest.cpp
  tests/game/GameTest.cpp
  tests/game/GpuRendererTest.cpp
  tests/cfg/boot/BootManagerTest.cpp
)

brum_check(startup_road COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/startup-check $<TARGET_FILE:brumvale> ${CMAKE_BINARY_DIR}/assets)

brum_bench(startup_bench
  bench/StartupBench.cpp
)
