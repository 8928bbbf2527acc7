# The report element in a frame of the group tests: paging, the page shown, placeholders and
# problems, the line under the mouse, the drawing into export groups and onto 96-dpi images.
kolvex_add_test(reports_element DIR tests/reports/element LINK Kolvex::reports kolvex_testsupport_messages)
target_sources(test_reports_element PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/ElementGeometry_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicGroup_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/DrawImage_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/ExportLines_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/TempTabs_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_LocTypes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp)
