brum_game_sources(
  src/game/GameMain.cpp
)
