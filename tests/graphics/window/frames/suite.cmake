# The graphics window's widgets: the preferences and snap dialogs driven as a user would, and the
# paint surface headless with a fixed client size, a small document, a recording notification
# sink and a probe element that records the draw options and fills its extent.
kolvex_add_test(graphics_window_frames DIR tests/graphics/window/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_window_frames kolvex_testsupport_ui kolvex_testsupport_messages)
# The scale-bar frame edits the map layout's scale-bar view.
target_link_libraries(test_graphics_window_frames PRIVATE Kolvex::graphics_siteplans)
# The quick-settings catalogue lists the report settings that the report kinds register.
target_link_libraries(test_graphics_window_frames PRIVATE Kolvex::reports_kinds)
# The style frames (lines, ticks, axes, curves, fonts) run in the graphics frames window of the
# primitives' frame tests.
target_sources(test_graphics_window_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/frames/GraphicsFrames_fixture.cpp)
# The variable-text tests fill a frame with an object of a type built in code; a layout chosen
# in the overview is drawn over the object-frame tests' project database with the project
# objects of object types built in code.
target_sources(test_graphics_window_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicGroup_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/ElementGeometry_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp)
