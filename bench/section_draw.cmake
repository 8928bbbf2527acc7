kolvex_add_benchmark(section_draw SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_Section_bench.cpp
                     ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
                     LINK Kolvex::graphics_sections Kolvex::graphics_logs Kolvex::graphics_depthscale
                          Kolvex::graphics_charts Kolvex::graphics_document Kolvex::graphics_primitives
                          Kolvex::config Kolvex::core)
