kolvex_add_fuzzer(text_wildcards SOURCES ${CMAKE_CURRENT_LIST_DIR}/text_wildcards_fuzz.cpp LINK Kolvex::core CORPUS fuzz/corpus/text_wildcards)
