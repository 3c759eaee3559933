# Shared definitions: configuration holders, level records, events, sound registry, enumerations,
# and the packaged XML data documents.

brum_test_sources(
  tests/cfg/loaders/ShippedDocumentsTest.cpp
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
