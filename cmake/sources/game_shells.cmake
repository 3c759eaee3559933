# Shells, their contact rules, explosions and the aiming preview; the explosion and shell pictures
# come from assets/art/Explosions and assets/art/Shells (written by scripts/gen-explosion-art).

brum_test_sources(
  tests/game/gamePlay/utils/ExplosionArtTest.cpp
)

brum_game_sources(
  src/game/gamePlay/core/TrajectoryPreview.cpp
  src/game/gamePlay/core/bullets/GhostBullet.cpp
)

brum_test_sources(
  tests/game/gamePlay/core/TrajectoryPreviewTest.cpp
  tests/game/gamePlay/core/ContactRulesTest.cpp
  tests/game/gamePlay/core/bullets/BulletTest.cpp
  tests/tools/battle_sim/ShotOptionsTest.cpp
)

brum_game_sources(
  src/game/gamePlay/core/ContactRules.cpp
  src/game/gamePlay/core/ShotControl.cpp
  src/game/gamePlay/core/bullets/Bullet.cpp
  src/game/gamePlay/core/bullets/BulletsFactory.cpp
  src/game/gamePlay/utils/ExplosionFactory.cpp
)

brum_bench(battle_bench
  bench/BattleBench.cpp
  tools/battle_sim/BattleSim.cpp
)
function(brum_battle_bench_paths)
  if(TARGET battle_bench)
    target_compile_definitions(battle_bench PRIVATE BRUM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               BRUM_ASSETS_OUT="${CMAKE_BINARY_DIR}/assets")
  endif()
endfunction()
brum_asset_step(brum_battle_bench_paths)
