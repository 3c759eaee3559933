# The player's tank in play: its model, controller and view, the fire texture, and the villain's
# hand-over of the ground points that starts the tank's entry.
brum_game_sources(
  src/game/gamePlay/mvc/model/player/PlayerModel.cpp
  src/game/gamePlay/mvc/model/player/TankModel.cpp
  src/game/gamePlay/mvc/controller/player/TankController.cpp
  src/game/gamePlay/mvc/controller/player/TankEntry.cpp
  src/game/gamePlay/mvc/controller/rarEvav/RarEvavController.cpp
  src/game/gamePlay/mvc/view/player/TankView.cpp
  src/game/gamePlay/mvc/view/player/TankViewUtils.cpp
)
brum_test_sources(
  tests/game/gamePlay/mvc/player/TankInPlayTest.cpp
)
# A scripted tap on the joystick of the headless game fires what battle_sim fires for that aim.
brum_check(tank_joystick_tap COMMAND bash ${CMAKE_SOURCE_DIR}/tools/battle_sim/check-tank-tap.sh
           $<TARGET_FILE:brumvale> $<TARGET_FILE:battle_sim>)
