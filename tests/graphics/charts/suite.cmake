# Charts, time lines and data sequences: the stored classes of the data-sequence element and the
# time axis, loaded and saved inside graphic documents (with the document tests' records written
# byte by byte and their recording sink, and the recording tree-view handler of the object model's
# tests).
kolvex_add_test(graphics_charts DIR tests/graphics/charts EXCLUDE frames
                LINK Kolvex::graphics_charts Kolvex::graphics_document kolvex_testsupport_messages)
target_sources(test_graphics_charts PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
# Project objects with data sequences and layers, for the names, legend colours and value rows a
# series takes from them.
target_sources(test_graphics_charts PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/TempTabs_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/Layers_fixture.cpp)
# The previous version's documents and records, for the conversion of old data sequences.
target_sources(test_graphics_charts PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_LocTypes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp)
# The placeholders of the data-sequence element drawn on 96-dpi images, and what charts write
# into export groups.
target_sources(test_graphics_charts PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/DrawImage_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/ExportLines_fixture.cpp)
# A measurement description for the data-sequence series over measurements.
target_sources(test_graphics_charts PRIVATE ${CMAKE_SOURCE_DIR}/tests/measurements/Measurements_fixture.cpp)
# The frame of the group tests (its frame object, database and object ids as the test sets them)
# around the chart element.
target_sources(test_graphics_charts PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics/document/ElementGeometry_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicGroup_fixture.cpp)
