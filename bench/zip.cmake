pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
kolvex_add_benchmark(zip SOURCES ${CMAKE_CURRENT_LIST_DIR}/KolvexZipUtils_bench.cpp
                     LINK Kolvex::ui_files PkgConfig::LIBZIP)
