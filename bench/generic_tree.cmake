kolvex_add_benchmark(generic_tree SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KolvexTree_bench.cpp LINK Kolvex::core)
