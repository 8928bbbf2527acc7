kolvex_add_benchmark(graphic_document_load SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_Graphic_bench.cpp
                     LINK Kolvex::graphics_document Kolvex::graphics_primitives Kolvex::config Kolvex::core)
