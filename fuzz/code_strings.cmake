kolvex_add_fuzzer(code_strings SOURCES ${CMAKE_CURRENT_LIST_DIR}/code_strings_fuzz.cpp LINK Kolvex::dictionaries
                  CORPUS fuzz/corpus/code_strings SHARE 10)
