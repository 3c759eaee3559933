# Asset manager, bitmap fonts and text fields, and the asset tools.
brum_tool(atlaspack SOURCES tools/atlaspack/main.cpp LIBS PkgConfig::RSVG PkgConfig::CAIRO)
brum_tool(fontbake SOURCES tools/fontbake/main.cpp LIBS PkgConfig::FREETYPE PkgConfig::CAIRO)
