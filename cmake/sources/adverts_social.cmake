# The advert platform and the share platform this build carries, the social posts, and their tests.
brum_platform_sources(
  src/platform/ads/AdvertPlatform.cpp
)

brum_test_sources(
  tests/game/mvc/services/AdmobServiceTest.cpp
)
