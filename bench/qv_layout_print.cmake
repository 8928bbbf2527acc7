kolvex_add_benchmark(qv_layout_print SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_QVLayoutPrint_bench.cpp
                     ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicGroup_fixture.cpp
                     ${CMAKE_SOURCE_DIR}/tests/graphics/document/ElementGeometry_fixture.cpp
                     ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
                     ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
                     ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
                     ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
                     ${CMAKE_SOURCE_DIR}/tests/projects/Layers_fixture.cpp
                     LINK Kolvex::graphics_window Kolvex::graphics_logs kolvex_testsupport kolvex_testsupport_messages
                          Qt6::Gui Qt6::PrintSupport)
