# The outputs of drawn report grids: the CSV fields and lines, the AGS 3 continuation lines and
# the workbook sheets of a grid, read back by Python's csv module and openpyxl, on the report
# grid's fixture; the OpenDocument text reports on templates written and read by Python's zipfile.
kolvex_add_test(reports_output DIR tests/reports/output LINK Kolvex::reports_output kolvex_testsupport_messages)
target_sources(test_reports_output PRIVATE ${CMAKE_SOURCE_DIR}/tests/reports/output/ODTFixture.cpp)
target_sources(test_reports_output PRIVATE ${CMAKE_SOURCE_DIR}/tests/reports/grid/ReportsGrid_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/DocumentConfig_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
