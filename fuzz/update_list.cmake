kolvex_add_fuzzer(update_list SOURCES "${CMAKE_CURRENT_LIST_DIR}/update_list_fuzz.cpp"
                  LINK Kolvex::config Kolvex::core CORPUS fuzz/corpus/update_list SHARE 5)
