kolvex_add_fuzzer(sign_library SOURCES "${CMAKE_CURRENT_LIST_DIR}/sign_library_fuzz.cpp"
                  LINK Kolvex::graphics_primitives Kolvex::core CORPUS fuzz/corpus/sign_library SHARE 5)
