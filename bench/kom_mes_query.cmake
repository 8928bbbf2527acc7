kolvex_add_benchmark(kom_mes_query SOURCES ${CMAKE_CURRENT_LIST_DIR}/TKOMDB_MesQuery_bench.cpp LINK Kolvex::manager Kolvex::queries_object)
