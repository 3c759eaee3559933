# The aftermath of destruction: combos, the count of leftover shells and the coin-jump rewards.

brum_game_sources(
  src/game/gamePlay/effects/CoinJumpEffect.cpp
  src/game/gamePlay/effects/ComboManager.cpp
)

brum_test_sources(
  tests/game/gamePlay/effects/CoinJumpEffectTest.cpp
  tests/game/gamePlay/effects/ComboManagerTest.cpp
)

# Dust, debris and souls; their pictures (and the reward icons') come from assets/art/Effects,
# written by tools/effectsart/generate.py and committed; run it again after changing it.
brum_game_sources(
  src/game/gamePlay/effects/ElementDestructionEffect.cpp
  src/game/gamePlay/effects/ExplodeParticle.cpp
)
brum_test_sources(
  tests/game/gamePlay/effects/DestructionEffectTest.cpp
)
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(effects_art_generated COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/effectsart/generate.py
             --root ${CMAKE_SOURCE_DIR} --check)
endif()
