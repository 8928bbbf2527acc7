kolvex_add_benchmark(measurement_editor_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/Meth_DBMesEditCx_bench.cpp
                     LINK Kolvex::measurements_editor Qt6::Widgets Qt6::Sql)
