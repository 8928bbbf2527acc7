kolvex_add_benchmark(chart_timeline_draw SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_DrawKDChart_bench.cpp
                     LINK Kolvex::graphics_charts Kolvex::graphics_document Kolvex::graphics_primitives Kolvex::core)
