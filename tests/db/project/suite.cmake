# The project database: opening, system tables, rights, object register and stored object types,
# against SQLite and the PostgreSQL server of the test command (natively and through ODBC).
# The customer geothermal assessment runs on the geothermal display options of the layer queries,
# which install themselves over the built-in operation.
kolvex_add_test(db_project DIR tests/db/project EXCLUDE dialogs LINK Kolvex::db_project Kolvex::queries_layer
                kolvex_testsupport_messages)
target_sources(test_db_project PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/Picture_fixture.cpp)
# The test of the built-in GIS point values writes its GeoPackage and GeoTIFF with GDAL.
pkg_check_modules(TEST_GDAL REQUIRED IMPORTED_TARGET gdal)
target_link_libraries(test_db_project PRIVATE PkgConfig::TEST_GDAL)
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/db/project/PJ_GISPointValues_test.cpp
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
