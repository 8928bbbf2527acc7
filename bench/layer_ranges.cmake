kolvex_add_benchmark(layer_ranges SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KolvexObject_LayerDepths_bench.cpp
                     LINK Kolvex::projects)
