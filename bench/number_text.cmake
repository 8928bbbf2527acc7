kolvex_add_benchmark(number_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/NumberText_bench.cpp LINK Kolvex::core)
