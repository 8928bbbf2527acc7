pkg_check_modules(BENCH_PROJ REQUIRED IMPORTED_TARGET proj)
kolvex_add_benchmark(gis_point_values SOURCES ${CMAKE_CURRENT_LIST_DIR}/PJ_GISPointValues_bench.cpp
                     LINK Kolvex::db_project PkgConfig::BENCH_PROJ)
