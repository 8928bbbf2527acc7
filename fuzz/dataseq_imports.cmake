kolvex_add_fuzzer(dataseq_imports SOURCES "${CMAKE_CURRENT_LIST_DIR}/dataseq_imports_fuzz.cpp"
                  LINK Kolvex::projects Kolvex::measurements Kolvex::config Kolvex::tables Kolvex::core
                  CORPUS fuzz/corpus/dataseq_imports SHARE 10)
