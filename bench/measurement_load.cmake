kolvex_add_benchmark(measurement_load SOURCES ${CMAKE_CURRENT_LIST_DIR}/PJ_TC_MesRecords_bench.cpp
                     LINK Kolvex::db_project)
