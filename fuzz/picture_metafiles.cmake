kolvex_add_fuzzer(picture_metafiles SOURCES "${CMAKE_CURRENT_LIST_DIR}/picture_metafiles_fuzz.cpp"
                  LINK Kolvex::graphics_primitives Kolvex::core CORPUS fuzz/corpus/picture_metafiles SHARE 3)
