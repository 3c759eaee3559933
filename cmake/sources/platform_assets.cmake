# Asset manager, bitmap fonts and text fields, and the asset tools.
brum_platform_sources(
  src/platform/assets/AssetManager.cpp
  src/platform/assets/FrameFamilies.cpp
  src/platform/text/BitmapFont.cpp
  src/platform/text/TextField.cpp
)
brum_test_sources(
  tests/platform/assets/AssetManagerTest.cpp
  tests/platform/assets/FrameFamiliesTest.cpp
  tests/platform/text/BitmapFontTest.cpp
  tests/platform/text/TextFieldTest.cpp
  tests/tools/AssetToolsTest.cpp
  tests/tools/FrameEdgesTest.cpp
  tests/tools/RectPackerTest.cpp
)

brum_tool(atlaspack SOURCES tools/atlaspack/main.cpp LIBS PkgConfig::RSVG PkgConfig::CAIRO)
brum_tool(fontbake SOURCES tools/fontbake/main.cpp LIBS PkgConfig::FREETYPE PkgConfig::CAIRO)
brum_tool(contactsheet SOURCES tools/contactsheet/main.cpp LIBS PkgConfig::CAIRO pugixml::pugixml)
brum_tool(assetcheck
  SOURCES tools/assetcheck/main.cpp tools/assetcheck/CheckXml.cpp tools/assetcheck/CheckAtlases.cpp
          tools/assetcheck/CheckFonts.cpp tools/assetcheck/CheckSounds.cpp
          tools/assetcheck/CheckClips.cpp tools/assetcheck/CheckFlags.cpp
          tools/assetcheck/CheckEdges.cpp
  LIBS game PkgConfig::CAIRO pugixml::pugixml)
brum_check(asset_check COMMAND $<TARGET_FILE:assetcheck> --assets ${CMAKE_BINARY_DIR}/assets)
brum_bench(assets_bench
  bench/AssetsBench.cpp
)
