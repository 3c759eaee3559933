# Screen flow: the state machine that holds the menu and overlay states.

brum_game_sources(
  src/stateMachine/State.cpp
  src/stateMachine/StateMachine.cpp
)

brum_test_sources(
  tests/stateMachine/StateMachineTest.cpp
)
