kolvex_add_benchmark(kom_documents SOURCES ${CMAKE_CURRENT_LIST_DIR}/TKOMDB_Documents_bench.cpp LINK Kolvex::manager)
