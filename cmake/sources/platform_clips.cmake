# Vector shapes, editor clips, image encoders and the on-screen joystick.
brum_platform_sources(
  src/platform/vector/VectorPath.cpp
  src/platform/vector/Graphics.cpp
  src/platform/vector/ShapeRasterizer.cpp
  src/platform/clips/ClipDocument.cpp
  src/platform/clips/ClipValidator.cpp
  src/platform/input/JoystickModel.cpp
  src/platform/vector/Shape.cpp
  src/platform/clips/EditorClip.cpp
  src/platform/clips/ClipLibrary.cpp
  src/platform/input/VirtualJoystick.cpp
  src/platform/encode/ImageEncoder.cpp
)
brum_test_sources(
  tests/platform/vector/VectorPathTest.cpp
  tests/platform/vector/ShapeRasterizerTest.cpp
  tests/platform/clips/ClipDocumentTest.cpp
  tests/platform/clips/ClipValidatorTest.cpp
  tests/platform/clips/StartupClipsTest.cpp
  tests/platform/input/JoystickModelTest.cpp
  tests/platform/clips/EditorClipTest.cpp
  tests/platform/clips/ClipSceneTest.cpp
  tests/platform/clips/StartupClipsRenderTest.cpp
  tests/platform/vector/ShapeTest.cpp
  tests/platform/input/VirtualJoystickTest.cpp
  tests/platform/encode/ImageEncoderTest.cpp
)

brum_tool(clipcheck SOURCES tools/clipcheck/main.cpp LIBS platform)

# Checks the clip documents against the packed atlases and baked fonts (made by the steps that
# ran before this one) and copies them into <assets>/clips.
function(brum_clips_step)
  set(out ${CMAKE_BINARY_DIR}/assets)
  file(GLOB docs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/clips/*.xml)
  if(NOT docs)
    return()
  endif()
  get_property(earlier GLOBAL PROPERTY BRUM_ASSET_OUTPUTS)
  set(stamp ${CMAKE_BINARY_DIR}/asset-stamps/clips.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND clipcheck --atlases ${out}/gpu/scale1 --atlases ${out}/gpu/scale2 --fonts ${out}/gpu/fonts
            --out ${out}/clips --stamp ${stamp} ${docs}
    DEPENDS clipcheck ${docs} ${earlier}
    COMMENT "Checking clip documents"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY BRUM_ASSET_OUTPUTS ${stamp})
  set_property(GLOBAL PROPERTY BRUM_CLIPS_STAMP ${stamp})
  # Atlases or fonts registered by steps that run after this one are waited for as well.
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL brum_clips_late_dependencies)
endfunction()
function(brum_clips_late_dependencies)
  get_property(stamp GLOBAL PROPERTY BRUM_CLIPS_STAMP)
  get_property(all GLOBAL PROPERTY BRUM_ASSET_OUTPUTS)
  set(deps)
  foreach(output IN LISTS all)
    if(output MATCHES "/asset-stamps/(atlas-|fonts)" AND NOT output STREQUAL stamp)
      list(APPEND deps ${output})
    endif()
  endforeach()
  if(deps)
    add_custom_command(OUTPUT ${stamp} APPEND DEPENDS ${deps})
  endif()
endfunction()
brum_asset_step(brum_clips_step)
brum_check(clipcheck_rejects_broken_document
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/fixtures/clips/check-rejects.sh $<TARGET_FILE:clipcheck>
          ${CMAKE_BINARY_DIR}/assets ${CMAKE_SOURCE_DIR}/tests/fixtures/clips/broken.xml
          ${CMAKE_BINARY_DIR}/clipcheck-rejects-out)
brum_bench(clips_bench
  bench/ClipsBench.cpp
)
