kolvex_add_fuzzer(sep_files SOURCES "${CMAKE_CURRENT_LIST_DIR}/sep_files_fuzz.cpp"
                  LINK Kolvex::projects Kolvex::dictionaries Kolvex::config Kolvex::tables Kolvex::core
                  CORPUS fuzz/corpus/sep_files SHARE 10)
