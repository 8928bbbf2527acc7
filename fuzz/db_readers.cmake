kolvex_add_fuzzer(db_readers SOURCES ${CMAKE_CURRENT_LIST_DIR}/db_readers_fuzz.cpp LINK Kolvex::db_connection
                  CORPUS fuzz/corpus/db_readers SHARE 10)
