# The table import helper over files the tests write: text files in several encodings,
# workbooks written with libxlsxwriter, a dBASE table written through OGR, and files that
# cannot be opened.
kolvex_add_test(exchange_imports DIR tests/exchange/imports EXCLUDE frames
                LINK Kolvex::exchange_imports kolvex_testsupport_messages)
target_sources(test_exchange_imports PRIVATE ${CMAKE_SOURCE_DIR}/tests/measurements/Measurements_fixture.cpp)
pkg_check_modules(IMPORTS_TEST_XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(IMPORTS_TEST_GDAL REQUIRED IMPORTED_TARGET gdal)
target_link_libraries(test_exchange_imports PRIVATE PkgConfig::IMPORTS_TEST_XLSXWRITER PkgConfig::IMPORTS_TEST_GDAL)
