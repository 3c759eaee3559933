brum_platform_sources(
  src/platform/store/LocalStore.cpp
  src/platform/store/StoreFileWriter.cpp
)
brum_test_sources(
  tests/platform/store/LocalStoreTest.cpp
  tests/platform/store/LocalStoreDurabilityTest.cpp
  tests/platform/store/StoreFileWriterTest.cpp
)
# The durability test kills this writer while it is saving.
brum_tool(store_writer SOURCES tests/platform/store/StoreWriter.cpp LIBS platform)
function(brum_store_writer_dependency)
  add_dependencies(unit_tests store_writer)
endfunction()
brum_asset_step(brum_store_writer_dependency)
