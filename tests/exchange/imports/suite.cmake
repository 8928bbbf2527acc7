# The table import helper over files the tests write: text files in several encodings,
# workbooks written with libxlsxwriter, a dBASE table written through OGR, and files that
# cannot be opened.
kolvex_add_test(exchange_imports DIR tests/exchange/imports EXCLUDE frames
                LINK Kolvex::exchange_imports kolvex_testsupport_messages)
target_sources(test_exchange_imports PRIVATE ${CMAKE_SOURCE_DIR}/tests/measurements/Measurements_fixture.cpp)
pkg_check_modules(IMPORTS_TEST_XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(IMPORTS_TEST_GDAL REQUIRED IMPORTED_TARGET gdal)
target_link_libraries(test_exchange_imports PRIVATE PkgConfig::IMPORTS_TEST_XLSXWRITER PkgConfig::IMPORTS_TEST_GDAL)
# The PlotGatherer import on the project-import fixture of the projects' tests.
target_sources(test_exchange_imports PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/projects/ObjectImport_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/TK_DatabaseProject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp)
target_link_libraries(test_exchange_imports PRIVATE Kolvex::projects Kolvex::queries_object)
