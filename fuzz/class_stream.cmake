kolvex_add_fuzzer(class_stream SOURCES "${CMAKE_CURRENT_LIST_DIR}/TK_KolvexClassStream_fuzz.cpp" LINK Kolvex::config Kolvex::tables Kolvex::core
                  CORPUS fuzz/corpus/class_stream SHARE 30)
