brum_platform_sources(
  src/platform/app/App.cpp
  src/platform/app/AppPaths.cpp
  src/platform/app/CommandLine.cpp
  src/platform/app/InputScript.cpp
  src/platform/app/Keyboard.cpp
  src/platform/app/ScriptTarget.cpp
  src/platform/app/SdlInput.cpp
  src/platform/settings/Settings.cpp
)
brum_test_sources(
  tests/platform/app/CommandLineTest.cpp
  tests/platform/app/InputScriptTest.cpp
  tests/platform/app/AppTest.cpp
  tests/platform/app/ScriptTargetTest.cpp
  tests/platform/app/SdlInputTest.cpp
  tests/platform/app/SceneScreenshotTest.cpp
  tests/platform/settings/SettingsTest.cpp
)
brum_check(smoke_headless COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/smoke-check $<TARGET_FILE:brumvale>)
brum_check(window_check COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/window-check $<TARGET_FILE:brumvale>)
# Every input-script example of the README runs and does what the README says.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  brum_check(readme_scripts COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/readme-check
             $<TARGET_FILE:brumvale> ${CMAKE_SOURCE_DIR}/README.md)
endif()
