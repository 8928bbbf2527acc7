kolvex_add_benchmark(report_sheet SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReportSheet_bench.cpp
                     LINK Kolvex::reports_output Kolvex::graphics_document Kolvex::core)
