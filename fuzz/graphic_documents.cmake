kolvex_add_fuzzer(graphic_documents SOURCES "${CMAKE_CURRENT_LIST_DIR}/graphic_documents_fuzz.cpp"
                  LINK Kolvex::graphics_charts Kolvex::graphics_depthscale Kolvex::graphics_siteplans Kolvex::graphics_document Kolvex::graphics_primitives Kolvex::config
                       Kolvex::core
                  CORPUS fuzz/corpus/graphic_documents SHARE 6)
