# Build steps that make the packaged atlases and fonts from the sources under assets/.
#   assets/art/<Atlas>/<Frame>.svg  ->  <assets>/gpu/scale1/<Atlas>.png|xml (full size)
#                                       <assets>/gpu/scale2/<Atlas>.png|xml (double size)
#   assets/fonts/fonts.txt          ->  <assets>/gpu/fonts/<Font>.fnt|png (full size)
#                                       <assets>/gpu/fonts/scale2/<Font>.fnt|png (double size)
# One command per atlas, so that touching one picture repacks only its atlas.

set(BRUM_FONT_FACES_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the TrueType faces the fonts are baked from")

# Packs every folder under src_root into an atlas in out_root/gpu/scale1 and out_root/gpu/scale2.
function(brum_pack_atlases src_root out_root stamp_prefix)
  file(GLOB atlas_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${src_root}/*)
  # An atlas whose folder went (split or renamed) must not stay in the packaged tree, where its
  # frames would meet those of the atlases that took them over.
  file(GLOB packed ${out_root}/gpu/scale1/*.xml ${out_root}/gpu/scale2/*.xml)
  foreach(doc IN LISTS packed)
    get_filename_component(name ${doc} NAME_WE)
    get_filename_component(folder ${doc} DIRECTORY)
    if(NOT IS_DIRECTORY ${src_root}/${name})
      file(REMOVE ${doc} ${folder}/${name}.png ${CMAKE_BINARY_DIR}/asset-stamps/${stamp_prefix}atlas-${name}.stamp)
    endif()
  endforeach()
  foreach(dir IN LISTS atlas_dirs)
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(name ${dir} NAME)
    file(GLOB pictures CONFIGURE_DEPENDS ${dir}/*.svg ${dir}/*.pivot)
    set(stamp ${CMAKE_BINARY_DIR}/asset-stamps/${stamp_prefix}atlas-${name}.stamp)
    # The list of its pictures, rewritten only when it changes: a picture taken out repacks the atlas.
    set(listing ${CMAKE_BINARY_DIR}/asset-stamps/${stamp_prefix}atlas-${name}.pictures)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${pictures}")
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND atlaspack --name ${name} --src ${dir}
              --out ${out_root}/gpu/scale1:1 --out ${out_root}/gpu/scale2:2 --stamp ${stamp}
      DEPENDS atlaspack ${pictures} ${listing}
      COMMENT "Packing atlas ${name}"
      VERBATIM)
    set_property(GLOBAL APPEND PROPERTY BRUM_ASSET_OUTPUTS ${stamp})
  endforeach()
  # The frames allowed to touch their picture's edge, for assetcheck.
  if(EXISTS ${src_root}/full-bleed.txt)
    add_custom_command(OUTPUT ${out_root}/gpu/full-bleed.txt
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src_root}/full-bleed.txt ${out_root}/gpu/full-bleed.txt
      DEPENDS ${src_root}/full-bleed.txt VERBATIM)
    set_property(GLOBAL APPEND PROPERTY BRUM_ASSET_OUTPUTS ${out_root}/gpu/full-bleed.txt)
  endif()
endfunction()

function(brum_bake_fonts recipes out_root stamp_name)
  file(GLOB faces ${BRUM_FONT_FACES_DIR}/*.ttf)
  set(stamp ${CMAKE_BINARY_DIR}/asset-stamps/${stamp_name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND fontbake --recipes ${recipes} --faces ${BRUM_FONT_FACES_DIR}
            --out ${out_root}/gpu/fonts:1 --out ${out_root}/gpu/fonts/scale2:2 --stamp ${stamp}
    DEPENDS fontbake ${recipes} ${faces}
    COMMENT "Baking bitmap fonts"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY BRUM_ASSET_OUTPUTS ${stamp})
endfunction()

function(brum_assets_pipeline)
  set(out ${CMAKE_BINARY_DIR}/assets)
  brum_pack_atlases(${CMAKE_SOURCE_DIR}/assets/art ${out} "")
  brum_bake_fonts(${CMAKE_SOURCE_DIR}/assets/fonts/fonts.txt ${out} fonts)

  # A small packaged tree for the tests: atlases from tests/fixtures/assets/art and the XML
  # documents of tests/fixtures/assets/xml, beside the real fonts.
  set(fixture_out ${CMAKE_BINARY_DIR}/test-assets)
  brum_pack_atlases(${CMAKE_SOURCE_DIR}/tests/fixtures/assets/art ${fixture_out} "fixture-")
  file(GLOB fixture_xml CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fixtures/assets/xml/*.xml)
  set(fixture_xml_out)
  foreach(doc IN LISTS fixture_xml)
    get_filename_component(doc_name ${doc} NAME)
    set(target_file ${fixture_out}/gpu/xml/${doc_name})
    add_custom_command(OUTPUT ${target_file}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${doc} ${target_file}
      DEPENDS ${doc} VERBATIM)
    list(APPEND fixture_xml_out ${target_file})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY BRUM_ASSET_OUTPUTS ${fixture_xml_out})
endfunction()
brum_asset_step(brum_assets_pipeline)

# Review pictures of every atlas: `cmake --build build --target contact_sheets` writes
# build/contact-sheets/<Atlas>.png (full size) and build/contact-sheets/scale2/<Atlas>.png.
function(brum_contact_sheets)
  get_property(outputs GLOBAL PROPERTY BRUM_ASSET_OUTPUTS)
  add_custom_target(contact_sheets
    COMMAND contactsheet --atlases ${CMAKE_BINARY_DIR}/assets/gpu/scale1 --out ${CMAKE_BINARY_DIR}/contact-sheets
    COMMAND contactsheet --atlases ${CMAKE_BINARY_DIR}/assets/gpu/scale2 --out ${CMAKE_BINARY_DIR}/contact-sheets/scale2
    DEPENDS ${outputs}
    VERBATIM)
  add_dependencies(contact_sheets contactsheet)
endfunction()
brum_asset_step(brum_contact_sheets)
