# The report element and its definition: the report parameters and definition with its kinds,
# predicates and conversion of old report tables, the data source with its descriptors and the
# line-options frame it serves, on the report kinds' fixture (the graphic document's stand-ins,
# the recording tree-view handler and the stream records written byte by byte) and the sample
# measurement description; the frame runs in the program's application object.
kolvex_add_test(reports DIR tests/reports EXCLUDE grid kinds element output frames MAIN kolvex_testmain_ui
                LINK Kolvex::reports Kolvex::graphics_primitives_frames Kolvex::graphics_window
                     kolvex_testsupport_messages Qt6::Test)
target_sources(test_reports PRIVATE ${CMAKE_SOURCE_DIR}/tests/reports/kinds/ReportsKinds_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/reports/grid/ReportsGrid_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/DocumentConfig_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/measurements/Measurements_fixture.cpp)
# Project objects with samples of several kinds, for the measuring points the data source's kind
# filter takes and the data-sequence names the object translates.
target_sources(test_reports PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp)
target_link_libraries(test_reports PRIVATE Kolvex::projects)
