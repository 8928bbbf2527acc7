pkg_check_modules(BENCH_GDAL_MAP REQUIRED IMPORTED_TARGET gdal)
kolvex_add_benchmark(map_draw SOURCES ${CMAKE_CURRENT_LIST_DIR}/GisRenderer_bench.cpp
                     LINK Kolvex::graphics_map Kolvex::queries_object Kolvex::config PkgConfig::BENCH_GDAL_MAP)
