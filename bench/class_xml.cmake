kolvex_add_benchmark(class_xml SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KolvexClassXML_bench.cpp LINK Kolvex::core)
