# The graphics editor options: defaults, the stored values with their bounds, the write and
# read round trip, the custom colours of the colour dialog and the installed export options.
kolvex_add_test(graphics_window DIR tests/graphics/window EXCLUDE frames
                LINK Kolvex::graphics_window kolvex_testsupport_messages)
# The layout overview's tree is shown through the object model tests' recording tree-view handler.
target_sources(test_graphics_window PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
# The layout loaders are waited for with QTest::qWaitFor.
target_link_libraries(test_graphics_window PRIVATE Qt6::Test)
