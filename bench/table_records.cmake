kolvex_add_benchmark(table_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_Table_bench.cpp LINK Kolvex::tables)
