kolvex_add_benchmark(formula SOURCES ${CMAKE_CURRENT_LIST_DIR}/TKolvex_FormelTree_bench.cpp LINK Kolvex::core)
