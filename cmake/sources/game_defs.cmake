# Shared definitions: configuration holders, level records, events, sound registry, enumerations,
# and the packaged XML data documents.

brum_game_sources(
  src/data/xml/XmlNumber.cpp
  src/data/xml/GameConfigParser.cpp
  src/data/xml/XMLLoaderParser.cpp
  src/cfg/loaders/ConfigLoader.cpp
  src/cfg/loaders/CoreAssetsLoader.cpp
  src/vo/ElementVO.cpp
  src/game/mvc/data/GameVals.cpp
  src/game/mvc/data/GameplayVals.cpp
  src/game/mvc/data/ScoreData.cpp
  src/game/mvc/services/admob/AdmobConfig.cpp
  src/game/gamePlay/utils/WorldData.cpp
  src/game/mvc/utils/StringUtils.cpp
  src/sound/SoundControl.cpp
  src/sound/SoundItem.cpp
  src/sound/SoundGlobal.cpp
  src/sound/SoundManager.cpp
  src/game/mvc/sounds/Sounds.cpp
  src/game/mvc/sounds/SoundsPlayer.cpp
  src/game/mvc/sounds/MusicPlayer.cpp
)

brum_test_sources(
  tests/cfg/loaders/ShippedDocumentsTest.cpp
  tests/cfg/loaders/ConfigLoaderTest.cpp
  tests/cfg/loaders/CoreAssetsLoaderTest.cpp
  tests/cfg/enum/EnumsTest.cpp
  tests/data/xml/XmlNumberTest.cpp
  tests/data/xml/GameConfigParserTest.cpp
  tests/game/mvc/data/GameplayValsTest.cpp
  tests/game/mvc/data/GameValsTest.cpp
  tests/game/mvc/utils/StringUtilsTest.cpp
  tests/game/mvc/events/EventTypesTest.cpp
  tests/game/mvc/sounds/SoundsTest.cpp
  tests/sound/SoundManagerTest.cpp
)

# The XML data documents are copied as they are into gpu/xml.
function(brum_defs_xml_assets)
  file(GLOB xml_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/xml/*.xml)
  set(outputs)
  foreach(src IN LISTS xml_sources)
    get_filename_component(name ${src} NAME)
    set(out ${BRUM_ASSETS_OUT}/gpu/xml/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${BRUM_ASSETS_OUT}/gpu/xml
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
      DEPENDS ${src}
      COMMENT "Packaging xml/${name}" VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY BRUM_ASSET_OUTPUTS ${outputs})
endfunction()
brum_asset_step(brum_defs_xml_assets)
