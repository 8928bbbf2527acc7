kolvex_add_benchmark(measurement_import SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KMesImport_bench.cpp
                     LINK Kolvex::exchange_imports Kolvex::measurements_data Kolvex::db_project)
