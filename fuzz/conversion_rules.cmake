kolvex_add_fuzzer(conversion_rules SOURCES "${CMAKE_CURRENT_LIST_DIR}/conversion_rules_fuzz.cpp"
                  LINK Kolvex::layers_convert Kolvex::core CORPUS fuzz/corpus/conversion_rules)
