kolvex_add_benchmark(data_sequence_blob SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KolvexObject_DataSeq_bench.cpp
                     LINK Kolvex::projects)
