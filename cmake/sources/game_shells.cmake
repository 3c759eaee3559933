# Shells, their contact rules, explosions and the aiming preview; the explosion and shell pictures
# come from assets/art/Explosions and assets/art/Shells (written by scripts/gen-explosion-art).

brum_test_sources(
  tests/game/gamePlay/utils/ExplosionArtTest.cpp
)
