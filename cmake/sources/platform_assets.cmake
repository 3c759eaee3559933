# Asset manager, bitmap fonts and text fields, and the asset tools.
brum_tool(atlaspack SOURCES tools/atlaspack/main.cpp LIBS PkgConfig::RSVG PkgConfig::CAIRO)
brum_tool(fontbake SOURCES tools/fontbake/main.cpp LIBS PkgConfig::FREETYPE PkgConfig::CAIRO)
brum_platform_sources(
  src/platform/text/BitmapFont.cpp
)
brum_test_sources(
  tests/platform/text/BitmapFontTest.cpp
)
