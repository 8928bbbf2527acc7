kolvex_add_benchmark(layer_table SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_UGL_LayerData_bench.cpp LINK Kolvex::layers)
