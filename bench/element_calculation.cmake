kolvex_add_benchmark(element_calculation SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_GraphicElementar_Calculation_bench.cpp
                     LINK Kolvex::graphics_document Kolvex::graphics_primitives Kolvex::config Kolvex::core)
