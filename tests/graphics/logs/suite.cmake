# Borehole-log settings: the log parameter tree, the layer-sign, layer-query and sub-layer
# classes, with the document fixture's registrations and round trip, the recording tree-view
# handler of the object model's tests and the previous-version record writer of the legacy tests.
# The borehole log element in a single-object frame of its own, over project objects of
# object types built in code, its column drawn into export groups and 96-dpi images; the symbol
# log beside it over a coded layer table with an in-memory dictionary.
kolvex_add_test(graphics_logs DIR tests/graphics/logs EXCLUDE frames LINK Kolvex::graphics_logs kolvex_testsupport_messages)
target_sources(test_graphics_logs PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/graphics/document/ElementGeometry_fixture.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/DrawImage_fixture.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Graphic_fixture.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_LocTypes_fixture.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp)
# The well element's pictures on project objects with well versions.
target_sources(test_graphics_logs PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/TempTabs_fixture.cpp
                                          ${CMAKE_SOURCE_DIR}/tests/projects/Well_fixture.cpp)
