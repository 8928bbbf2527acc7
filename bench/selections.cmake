kolvex_add_benchmark(selections SOURCES ${CMAKE_CURRENT_LIST_DIR}/KolvexSelections_bench.cpp LINK Kolvex::tables)
