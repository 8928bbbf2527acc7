# Cross sections: the section with its objects, line and parameters inside graphic documents
# (with the document tests' fixtures and byte writers), the projection check on the group tests'
# single-object frame with a test column, the previous version's section records and the
# ungenerate line reader of the element collection.
kolvex_add_test(graphics_sections DIR tests/graphics/sections EXCLUDE frames
                LINK Kolvex::graphics_sections kolvex_testsupport_messages)
target_sources(test_graphics_sections PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/ElementGeometry_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicGroup_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/DrawImage_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/ExportLines_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_LocTypes_fixture.cpp)
