kolvex_add_fuzzer(rich_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/rich_text_fuzz.cpp LINK Kolvex::core CORPUS fuzz/corpus/rich_text)
