brum_platform_sources(
  src/platform/net/HttpClient.cpp
)
brum_test_sources(
  tests/platform/net/HttpClientTest.cpp
  tests/platform/net/LoopbackHttpServer.cpp
)
