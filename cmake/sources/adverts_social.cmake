# The advert platform and the share platform this build carries, the social posts, and their tests.
brum_platform_sources(
  src/platform/ads/AdvertPlatform.cpp
  src/platform/share/SharePlatform.cpp
)

brum_test_sources(
  tests/game/mvc/services/AdmobServiceTest.cpp
)

brum_game_sources(
  src/game/mvc/services/facebook/FacebookUserInfo.cpp
)

brum_test_sources(
  tests/game/mvc/services/FacebookPostTest.cpp
)
