pkg_check_modules(LIBZIP_ODT REQUIRED IMPORTED_TARGET libzip)
kolvex_add_benchmark(odt_report SOURCES ${CMAKE_CURRENT_LIST_DIR}/ODTReport_bench.cpp
                     LINK Kolvex::reports_output Kolvex::projects Kolvex::ui_files Kolvex::core PkgConfig::LIBZIP_ODT)
