kolvex_add_fuzzer(table_imports SOURCES ${CMAKE_CURRENT_LIST_DIR}/table_imports_fuzz.cpp LINK Kolvex::exchange_imports
                  CORPUS fuzz/corpus/table_imports SHARE 5)
