kolvex_add_benchmark(layer_classification SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_SVQ_LayerQueryEngine_bench.cpp
                     LINK Kolvex::queries_layer)
