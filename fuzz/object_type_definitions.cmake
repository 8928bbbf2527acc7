kolvex_add_fuzzer(object_type_definitions SOURCES "${CMAKE_CURRENT_LIST_DIR}/object_type_definitions_fuzz.cpp"
                  LINK Kolvex::config Kolvex::tables Kolvex::core CORPUS fuzz/corpus/object_type_definitions SHARE 10)
