kolvex_add_fuzzer(sign_tables SOURCES "${CMAKE_CURRENT_LIST_DIR}/sign_tables_fuzz.cpp"
                  LINK Kolvex::graphics_primitives Kolvex::core CORPUS fuzz/corpus/sign_tables SHARE 5)
