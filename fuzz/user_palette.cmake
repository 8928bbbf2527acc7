kolvex_add_fuzzer(user_palette SOURCES "${CMAKE_CURRENT_LIST_DIR}/user_palette_fuzz.cpp"
                  LINK Kolvex::graphics_primitives Kolvex::core CORPUS fuzz/corpus/user_palette SHARE 5)
