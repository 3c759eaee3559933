# The tank picture upload to the game's picture server, over the platform's web client.
brum_game_sources(
  src/game/mvc/services/uploader/UploadService.cpp
)
brum_test_sources(
  tests/game/mvc/services/uploader/UploadServiceTest.cpp
)

# The workshop's save against a loopback picture server of the check's own, through the shipped
# settings file and the start screen's my-tank button; the log keeps the server and the settings out.
brum_check(upload_check COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/upload-check $<TARGET_FILE:brumvale>)
