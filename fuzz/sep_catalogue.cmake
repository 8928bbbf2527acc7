kolvex_add_fuzzer(sep_catalogue SOURCES "${CMAKE_CURRENT_LIST_DIR}/sep_catalogue_fuzz.cpp"
                  LINK Kolvex::projects Kolvex::core CORPUS fuzz/corpus/sep_catalogue SHARE 5)
