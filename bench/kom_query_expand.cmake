kolvex_add_benchmark(kom_query_expand SOURCES ${CMAKE_CURRENT_LIST_DIR}/TKOMDB_ObjectQuery_Expand_bench.cpp LINK Kolvex::manager Kolvex::queries_object)
