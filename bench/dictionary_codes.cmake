kolvex_add_benchmark(dictionary_codes SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_DictionaryCodes_bench.cpp LINK Kolvex::dictionaries)
