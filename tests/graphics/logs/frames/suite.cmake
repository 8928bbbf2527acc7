# The borehole log's frames driven headless as a user would: a graphic element holding a log
# with a loaded project object of a type built in code, the frames registered as the program
# does it (the graphics window's style frames among them, for the embedded line frames), the
# change codes recorded through the frame handler and the tree rebuilt in the property tree.
kolvex_add_test(graphics_logs_frames DIR tests/graphics/logs/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_logs_frames Kolvex::graphics_window_frames kolvex_testsupport_ui
                     kolvex_testsupport_messages)
target_sources(test_graphics_logs_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/frames/GraphicsFrames_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp)
