kolvex_add_benchmark(report_objects SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_DrawReport_Objects_bench.cpp
                     LINK Kolvex::reports Kolvex::projects Kolvex::graphics_document Kolvex::core Qt6::Sql)
