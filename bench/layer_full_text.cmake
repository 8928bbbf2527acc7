kolvex_add_benchmark(layer_full_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KolvexObject_LayerFullText_bench.cpp
                     LINK Kolvex::projects)
