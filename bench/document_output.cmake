kolvex_add_benchmark(document_output SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_Graphic_Output_bench.cpp
                     LINK Kolvex::graphics_document Kolvex::graphics_primitives Kolvex::config Kolvex::core
                          Qt6::Widgets Qt6::PrintSupport)
