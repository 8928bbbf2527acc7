kolvex_add_benchmark(stream SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_Stream_bench.cpp LINK Kolvex::core)
