kolvex_add_fuzzer(legacy_streams SOURCES "${CMAKE_CURRENT_LIST_DIR}/KL3_Legacy_fuzz.cpp" LINK Kolvex::core
                  CORPUS fuzz/corpus/legacy_streams SHARE 20)
