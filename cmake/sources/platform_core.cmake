brum_platform_sources(
  src/platform/core/Log.cpp
)
brum_test_sources(
  tests/platform/core/LogTest.cpp
)
