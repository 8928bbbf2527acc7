# The editor frames of the report classes driven headless as a user would: a report element in a
# graphic document (inside and outside a multi-object frame) edited in the property pane of a
# frame handler, with the change codes recorded; the quick-view frames over a measurement
# description with two data types, comparison lists and programs.
kolvex_add_test(reports_frames_editors DIR tests/reports/frames/editors WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::reports_frames Kolvex::graphics_charts_frames kolvex_testsupport_ui kolvex_testsupport_messages Qt6::Test)
target_sources(test_reports_frames_editors PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/frames/GraphicsFrames_fixture.cpp)
# The sample measurement description of the quick-view frames.
target_sources(test_reports_frames_editors PRIVATE ${CMAKE_SOURCE_DIR}/tests/measurements/Measurements_fixture.cpp)
