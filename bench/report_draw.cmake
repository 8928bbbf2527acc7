kolvex_add_benchmark(report_draw SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_DrawReport_bench.cpp
                     LINK Kolvex::reports Kolvex::graphics_document Kolvex::graphics_primitives Kolvex::core)
