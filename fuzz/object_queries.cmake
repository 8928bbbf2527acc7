kolvex_add_fuzzer(object_queries SOURCES "${CMAKE_CURRENT_LIST_DIR}/object_queries_fuzz.cpp"
                  LINK Kolvex::queries_object Kolvex::config Kolvex::core CORPUS fuzz/corpus/object_queries SHARE 5)
