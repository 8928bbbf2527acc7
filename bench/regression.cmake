kolvex_add_benchmark(regression SOURCES ${CMAKE_CURRENT_LIST_DIR}/Ext_Regression_bench.cpp LINK Kolvex::graphics_charts)
