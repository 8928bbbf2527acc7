kolvex_add_fuzzer(layout_lists SOURCES "${CMAKE_CURRENT_LIST_DIR}/layout_lists_fuzz.cpp"
                  LINK Kolvex::graphics_document Kolvex::graphics_primitives Kolvex::config Kolvex::core
                  CORPUS fuzz/corpus/layout_lists SHARE 3)
