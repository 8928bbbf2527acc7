# The graphics editor options: defaults, the stored values with their bounds, the write and
# read round trip, the custom colours of the colour dialog and the installed export options.
kolvex_add_test(graphics_window DIR tests/graphics/window EXCLUDE frames
                LINK Kolvex::graphics_window kolvex_testsupport_messages)
# The layout overview's tree is shown through the object model tests' recording tree-view handler.
target_sources(test_graphics_window PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
# The layout loaders are waited for with QTest::qWaitFor.
target_link_libraries(test_graphics_window PRIVATE Qt6::Test)
# Printing per object runs over a small project database with the object-frame tests' fixture
# and the project objects of object types built in code.
target_sources(test_graphics_window PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicGroup_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/ElementGeometry_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/Layers_fixture.cpp)
