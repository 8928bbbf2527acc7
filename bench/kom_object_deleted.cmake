kolvex_add_benchmark(kom_object_deleted SOURCES ${CMAKE_CURRENT_LIST_DIR}/TKOMDB_ObjectWasDeleted_bench.cpp LINK Kolvex::manager Kolvex::queries_object)
