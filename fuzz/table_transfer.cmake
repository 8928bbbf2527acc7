kolvex_add_fuzzer(table_transfer SOURCES ${CMAKE_CURRENT_LIST_DIR}/table_transfer_fuzz.cpp LINK Kolvex::tables
                  CORPUS fuzz/corpus/table_transfer SHARE 10)
