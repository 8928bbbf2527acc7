# The query library's frames: the selection frames and the table, text and palette property
# frames, opened through the frame handler and the registration table as the program does it,
# and driven as a user would.
kolvex_add_test(queries_frames DIR tests/queries/frames EXCLUDE commands WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::queries_frames Kolvex::graphics_primitives_frames kolvex_testsupport_ui
                     kolvex_testsupport_messages)
target_sources(test_queries_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/frames/GraphicsFrames_fixture.cpp)
