# Site plans and map layouts: the map frames with their grid and labels drawn through the
# element collection's frame drawing, and the map layout of the variable picture, inside graphic
# documents (with the document tests' fixtures and byte writers).
kolvex_add_test(graphics_siteplans DIR tests/graphics/siteplans EXCLUDE frames
                LINK Kolvex::graphics_siteplans Kolvex::graphics_document kolvex_testsupport_messages)
target_sources(test_graphics_siteplans PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
# The previous version's records, for the conversion of old frames, scenes and objects.
target_sources(test_graphics_siteplans PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_LocTypes_fixture.cpp)
# The project object of a test object type, for the objects filled from their data.
target_sources(test_graphics_siteplans PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp)
# The site plan over a project database: the object-frame tests' database fixture and its group
# and element fixtures.
target_sources(test_graphics_siteplans PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicGroup_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/ElementGeometry_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp)
