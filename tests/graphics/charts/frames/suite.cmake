# The chart frames driven headless as a user would: chart, time-line, regression, data-sequence
# and value-axis classes edited in their frames, registered as the program does it, with the
# change codes recorded through the frame handler.
kolvex_add_test(graphics_charts_frames DIR tests/graphics/charts/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_charts_frames kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_graphics_charts_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/frames/GraphicsFrames_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp)
# A project object with sample and filter tables: the frame object of the data-sequence frames and
# the current object of the chart data-source frames.
target_sources(test_graphics_charts_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp)
