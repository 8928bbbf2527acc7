kolvex_add_benchmark(dictionary SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_Dictionary_bench.cpp LINK Kolvex::dictionaries)
