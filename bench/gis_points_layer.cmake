pkg_check_modules(BENCH_GDAL REQUIRED IMPORTED_TARGET gdal)
kolvex_add_benchmark(gis_points_layer SOURCES ${CMAKE_CURRENT_LIST_DIR}/TEGISFormatConverter_Layers_bench.cpp
                     LINK Kolvex::graphics_coordinates PkgConfig::BENCH_GDAL)
