# The report grid: the typed cells, the column-major grid with its clean-up, the drawn lines and
# column defaults, the heading and layout options and the report columns, on the graphic
# document's fixture (its stand-in document and test element carry the portal switch) with the
# recording tree-view handler of the object model's tests.
kolvex_add_test(reports_grid DIR tests/reports/grid LINK Kolvex::reports_grid kolvex_testsupport_messages)
target_sources(test_reports_grid PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/DocumentConfig_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
