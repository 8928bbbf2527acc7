kolvex_add_benchmark(timeline_series SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KDTimeLineSerie_bench.cpp LINK Kolvex::graphics_charts)
