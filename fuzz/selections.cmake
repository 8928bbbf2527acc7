kolvex_add_fuzzer(selections SOURCES ${CMAKE_CURRENT_LIST_DIR}/selections_fuzz.cpp LINK Kolvex::tables
                  CORPUS fuzz/corpus/selections SHARE 10)
