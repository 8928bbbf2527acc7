# The settings of the calculated report kinds, on the report grid's fixture (the graphic
# document's stand-ins and the recording tree-view handler), with the stream records written
# byte by byte of the document tests, and the reports' group of the quick-view settings tree.
kolvex_add_test(reports_kinds DIR tests/reports/kinds
                LINK Kolvex::reports_kinds Kolvex::graphics_window kolvex_testsupport_messages)
target_sources(test_reports_kinds PRIVATE ${CMAKE_SOURCE_DIR}/tests/reports/grid/ReportsGrid_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/DocumentConfig_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
