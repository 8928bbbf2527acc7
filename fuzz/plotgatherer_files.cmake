kolvex_add_fuzzer(plotgatherer_files SOURCES "${CMAKE_CURRENT_LIST_DIR}/plotgatherer_files_fuzz.cpp"
                  LINK Kolvex::exchange_imports Kolvex::projects Kolvex::config Kolvex::tables Kolvex::core
                  CORPUS fuzz/corpus/plotgatherer_files SHARE 5)
