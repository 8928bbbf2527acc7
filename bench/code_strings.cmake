kolvex_add_benchmark(code_strings SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_Dictionary_CodeStrings_bench.cpp LINK Kolvex::dictionaries)
