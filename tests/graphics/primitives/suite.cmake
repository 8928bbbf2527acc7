# Graphics primitives: the world coordinate system, the device-context layer, the drawing
# records, the colour and style palettes and the line model, drawn into 96-dpi images with
# antialiasing off.
kolvex_add_test(graphics_primitives DIR tests/graphics/primitives EXCLUDE frames
                LINK Kolvex::graphics_primitives kolvex_testsupport_messages)
# The previous version's line records are written with the legacy tests' byte writer.
target_sources(test_graphics_primitives PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp)
