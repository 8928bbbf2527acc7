kolvex_add_benchmark(text_wildcards SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextWildcards_bench.cpp LINK Kolvex::core)
