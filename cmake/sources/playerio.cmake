# The cloud back end: our interfaces, the local back end kept in the profile folder, the install's
# account, and the login and leaderboard service. Passwords are kept as yescrypt hashes (libxcrypt).
brum_game_sources(
  src/game/mvc/services/playerio/BackendAccount.cpp
  src/game/mvc/services/playerio/BackendObject.cpp
  src/game/mvc/services/playerio/LocalBackend.cpp
  src/game/mvc/services/playerio/LocalClient.cpp
  src/game/mvc/services/playerio/LocalDatabase.cpp
  src/game/mvc/services/playerio/PasswordHash.cpp
  src/game/mvc/services/playerio/login/PlayerIOLoginService.cpp
)
brum_test_sources(
  tests/game/mvc/services/playerio/LocalBackendTest.cpp
  tests/game/mvc/services/playerio/login/PlayerIOLoginServiceTest.cpp
  tests/game/mvc/services/playerio/save/PlayerIOUserSaveFileTest.cpp
)
function(brum_link_crypt)
  target_link_libraries(game PUBLIC crypt)
endfunction()
brum_asset_step(brum_link_crypt)

# Runs the login and leaderboard commands on the game's code over a local back end.
brum_tool(backend_sim SOURCES tools/backend_sim/main.cpp LIBS game)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(backend_sim_login COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/backend_sim/check-login.py
             $<TARGET_FILE:backend_sim>)
endif()
