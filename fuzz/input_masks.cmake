kolvex_add_fuzzer(input_masks SOURCES "${CMAKE_CURRENT_LIST_DIR}/input_masks_fuzz.cpp"
                  LINK Kolvex::config Kolvex::tables Kolvex::core CORPUS fuzz/corpus/input_masks SHARE 5)
