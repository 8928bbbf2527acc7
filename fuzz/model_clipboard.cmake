kolvex_add_fuzzer(model_clipboard SOURCES "${CMAKE_CURRENT_LIST_DIR}/TK_KolvexClipboard_fuzz.cpp" LINK Kolvex::core
                  CORPUS fuzz/corpus/model_clipboard SHARE 10)
