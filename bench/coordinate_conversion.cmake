pkg_check_modules(BENCH_PROJ REQUIRED IMPORTED_TARGET proj)
kolvex_add_benchmark(coordinate_conversion SOURCES ${CMAKE_CURRENT_LIST_DIR}/TEGISFormatConverter_bench.cpp
                     LINK Kolvex::graphics_coordinates PkgConfig::BENCH_PROJ)
