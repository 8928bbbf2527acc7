kolvex_add_benchmark(summary_statistics SOURCES ${CMAKE_CURRENT_LIST_DIR}/SummaryStatistics_bench.cpp LINK Kolvex::core)
