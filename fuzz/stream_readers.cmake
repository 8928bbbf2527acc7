kolvex_add_fuzzer(stream_readers SOURCES "${CMAKE_CURRENT_LIST_DIR}/TK_Stream_fuzz.cpp" LINK Kolvex::core
                  CORPUS fuzz/corpus/stream_readers SHARE 10)
