kolvex_add_fuzzer(layer_queries SOURCES "${CMAKE_CURRENT_LIST_DIR}/layer_queries_fuzz.cpp"
                  LINK Kolvex::queries_layer Kolvex::config Kolvex::core CORPUS fuzz/corpus/layer_queries SHARE 3)
