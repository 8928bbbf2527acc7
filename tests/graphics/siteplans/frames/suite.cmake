# The site plans' editor frames headless as a user would: the frames registered as the program
# does it, the change codes recorded through the frame handler.
kolvex_add_test(graphics_siteplans_frames DIR tests/graphics/siteplans/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_siteplans_frames kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_graphics_siteplans_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/frames/GraphicsFrames_fixture.cpp)
