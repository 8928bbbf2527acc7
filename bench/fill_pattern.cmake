kolvex_add_benchmark(fill_pattern SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_SignLib_Fill_bench.cpp
                     LINK Kolvex::graphics_primitives)
