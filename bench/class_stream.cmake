kolvex_add_benchmark(class_stream SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KolvexClassStream_bench.cpp LINK Kolvex::core ZLIB::ZLIB)
