brum_check(layering COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-layering ${CMAKE_SOURCE_DIR})
brum_check(layering_rejects COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-layering-rejects ${CMAKE_SOURCE_DIR})
# The platform target's own include root refuses game headers (the check of the build's layering).
brum_check(platform_include_root
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-platform-include-root ${CMAKE_SOURCE_DIR}
          ${CMAKE_CXX_COMPILER} "$<TARGET_PROPERTY:platform,INCLUDE_DIRECTORIES>"
          ${CMAKE_CXX20_STANDARD_COMPILE_OPTION})
# The floors of src/: no include climbs to a higher floor unless scripts/check-floors.allow names it.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(floors COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-floors ${CMAKE_SOURCE_DIR})
  brum_check(floors_rejects COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-floors-rejects ${CMAKE_SOURCE_DIR})
endif()
