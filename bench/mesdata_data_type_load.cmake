kolvex_add_benchmark(mesdata_data_type_load SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_MesdataDataType_bench.cpp
                     LINK Kolvex::measurements_data)
