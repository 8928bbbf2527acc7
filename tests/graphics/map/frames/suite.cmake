# The map's editor frames headless as a user would: the frames registered as the program does
# it, the change codes recorded through the frame handler, the layer-properties form scripted.
kolvex_add_test(graphics_map_frames DIR tests/graphics/map/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_map_frames kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_graphics_map_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/frames/GraphicsFrames_fixture.cpp)
