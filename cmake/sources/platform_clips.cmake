# Vector shapes, editor clips, image encoders and the on-screen joystick.
brum_platform_sources(
  src/platform/vector/VectorPath.cpp
  src/platform/vector/Graphics.cpp
  src/platform/vector/ShapeRasterizer.cpp
  src/platform/clips/ClipDocument.cpp
  src/platform/input/JoystickModel.cpp
)
brum_test_sources(
  tests/platform/vector/VectorPathTest.cpp
  tests/platform/vector/ShapeRasterizerTest.cpp
  tests/platform/clips/ClipDocumentTest.cpp
  tests/platform/input/JoystickModelTest.cpp
)
