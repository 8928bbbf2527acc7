kolvex_add_fuzzer(picture_rasters SOURCES "${CMAKE_CURRENT_LIST_DIR}/picture_rasters_fuzz.cpp"
                  LINK Kolvex::graphics_primitives Kolvex::core CORPUS fuzz/corpus/picture_rasters SHARE 3)
