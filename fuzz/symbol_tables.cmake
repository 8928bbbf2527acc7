kolvex_add_fuzzer(symbol_tables SOURCES "${CMAKE_CURRENT_LIST_DIR}/symbol_tables_fuzz.cpp"
                  LINK Kolvex::graphics_primitives Kolvex::core CORPUS fuzz/corpus/symbol_tables SHARE 5)
