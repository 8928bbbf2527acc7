kolvex_add_benchmark(table_transfer SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_Table_Transfer_bench.cpp LINK Kolvex::tables)
