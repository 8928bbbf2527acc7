kolvex_add_fuzzer(acad_colors SOURCES "${CMAKE_CURRENT_LIST_DIR}/acad_colors_fuzz.cpp"
                  LINK Kolvex::graphics_primitives Kolvex::core CORPUS fuzz/corpus/acad_colors SHARE 2)
