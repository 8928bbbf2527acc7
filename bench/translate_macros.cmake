kolvex_add_benchmark(translate_macros SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KolvexObject_Translate_bench.cpp
                     LINK Kolvex::projects)
