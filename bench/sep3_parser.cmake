kolvex_add_benchmark(sep3_parser SOURCES ${CMAKE_CURRENT_LIST_DIR}/KolvexTreeSep3_bench.cpp LINK Kolvex::dictionaries)
