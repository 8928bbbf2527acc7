kolvex_add_fuzzer(pendra_config SOURCES "${CMAKE_CURRENT_LIST_DIR}/pendra_config_fuzz.cpp"
                  LINK Kolvex::foundation Kolvex::core CORPUS fuzz/corpus/pendra_config)
