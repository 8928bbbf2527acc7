kolvex_add_benchmark(comparison SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KolvexComparison_bench.cpp LINK Kolvex::core)
