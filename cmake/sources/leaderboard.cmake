# The leaderboard and collections overlays (clips assets/clips/leaderboard.xml and
# collections.xml, atlases Leaderboard and Collections of the UI kit).
brum_game_sources(
  src/game/mvc/ui/screens/overlay/leaderboard/LeaderboardController.cpp
  src/game/mvc/ui/screens/overlay/leaderboard/LeaderboardOverlay.cpp
  src/game/mvc/ui/screens/overlay/leaderboard/LeaderboardRecord.cpp
  src/game/mvc/ui/screens/overlay/collections/CollectionsOverlay.cpp
)
brum_test_sources(
  tests/game/mvc/ui/screens/overlay/leaderboard/LeaderboardOverlayTest.cpp
  tests/game/mvc/ui/screens/overlay/collections/CollectionsOverlayTest.cpp
)
