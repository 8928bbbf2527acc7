kolvex_add_fuzzer(symbol_library SOURCES "${CMAKE_CURRENT_LIST_DIR}/symbol_library_fuzz.cpp"
                  LINK Kolvex::graphics_primitives Kolvex::core CORPUS fuzz/corpus/symbol_library SHARE 5)
