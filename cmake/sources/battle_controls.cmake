# The battle's controls tapped by name through the stage, each with what it must change.
brum_test_sources(
  tests/game/gamePlay/mvc/BattleControlsTest.cpp
)
