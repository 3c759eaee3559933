# The tank picture upload to the game's picture server, over the platform's web client.
brum_game_sources(
  src/game/mvc/services/uploader/UploadService.cpp
)
brum_test_sources(
  tests/game/mvc/services/uploader/UploadServiceTest.cpp
)
