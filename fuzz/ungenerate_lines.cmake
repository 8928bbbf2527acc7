kolvex_add_fuzzer(ungenerate_lines SOURCES "${CMAKE_CURRENT_LIST_DIR}/ungenerate_lines_fuzz.cpp"
                  LINK Kolvex::graphics_document Kolvex::graphics_primitives Kolvex::core
                  CORPUS fuzz/corpus/ungenerate_lines SHARE 2)
