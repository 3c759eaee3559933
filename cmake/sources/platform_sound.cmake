brum_platform_sources(
  src/platform/sound/Mixer.cpp
  src/platform/sound/RecordingMixer.cpp
  src/platform/sound/SdlMixer.cpp
  src/platform/sound/Sound.cpp
  src/platform/sound/SoundChannel.cpp
  src/platform/sound/SoundLibrary.cpp
  src/platform/sound/SoundLibraryCheck.cpp
  src/platform/sound/WavFile.cpp
)
brum_test_sources(
  tests/platform/sound/MixerTest.cpp
  tests/platform/sound/SdlMixerTest.cpp
  tests/platform/sound/SoundLibraryTest.cpp
  tests/platform/sound/WavFileTest.cpp
  tests/tools/soundsynth/SoundSynthTest.cpp
  tests/tools/soundsynth/SoundMeterTest.cpp
  tools/soundsynth/MixGroups.cpp
  tools/soundsynth/SoundMeter.cpp
  tools/soundsynth/Spectrogram.cpp
)
brum_tool(soundsynth
  SOURCES
    tools/soundsynth/main.cpp
    tools/soundsynth/MixGroups.cpp
    tools/soundsynth/Recipe.cpp
    tools/soundsynth/Render.cpp
    tools/soundsynth/SoundMeter.cpp
    tools/soundsynth/Spectrogram.cpp
    src/platform/sound/WavFile.cpp
  LIBS nlohmann_json::nlohmann_json Threads::Threads PkgConfig::CAIRO)

# The sound library: every sound of assets/sounds rendered into <build>/assets/rsls with its
# manifest. The tool re-renders only sounds whose recipe changed.
function(brum_sound_library_step)
  file(GLOB recipes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/sounds/*.txt)
  set(out ${BRUM_ASSETS_OUT}/rsls)
  add_custom_command(
    OUTPUT ${out}/Sounds.json
    COMMAND soundsynth --out ${out} ${recipes}
    DEPENDS soundsynth ${recipes}
    COMMENT "Synthesising the sound library"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY BRUM_ASSET_OUTPUTS ${out}/Sounds.json)
endfunction()
brum_asset_step(brum_sound_library_step)
# The built library against the mix targets: loudness by group, what reaches a phone speaker,
# peaks and loop joins.
brum_check(sound_mix COMMAND $<TARGET_FILE:soundsynth> --mix-check ${CMAKE_BINARY_DIR}/assets/rsls)
brum_bench(sound_bench
  bench/SoundBench.cpp
)
