kolvex_add_benchmark(grid_data_source SOURCES ${CMAKE_CURRENT_LIST_DIR}/TKolvexCxDataSource_bench.cpp LINK Kolvex::ui)
