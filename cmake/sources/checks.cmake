brum_check(layering COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-layering ${CMAKE_SOURCE_DIR})
brum_check(layering_rejects COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-layering-rejects ${CMAKE_SOURCE_DIR})
