kolvex_add_benchmark(query_execute SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KQQuery_Execute_bench.cpp LINK Kolvex::queries_object)
