# Coordinate conversion of the map subsystem: coordinate systems of PROJ's catalogue and of
# "*.PRJ" files in a temporary configuration folder, the format converter against stored
# values of PROJ's command-line tool, and the installed GIS values of the project database over
# a GeoPackage and a GeoTIFF written with GDAL, the GIS layer's vector, file and pixel layers,
# shape and DXF files read back with GDAL, and web-map sub-layers served from loopback.
kolvex_add_test(graphics_coordinates DIR tests/graphics/coordinates EXCLUDE frames
                LINK Kolvex::graphics_coordinates kolvex_testsupport_messages)
target_sources(test_graphics_coordinates PRIVATE ${CMAKE_SOURCE_DIR}/tests/tables/Records_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/tables/Tables_fixture.cpp)
pkg_check_modules(TEST_PROJ REQUIRED IMPORTED_TARGET proj)
pkg_check_modules(TEST_GDAL REQUIRED IMPORTED_TARGET gdal)
target_link_libraries(test_graphics_coordinates PRIVATE PkgConfig::TEST_PROJ PkgConfig::TEST_GDAL Qt6::Network)
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/graphics/coordinates/Coordinates_fixture.cpp
                            ${CMAKE_SOURCE_DIR}/tests/graphics/coordinates/TEGISPointValues_test.cpp
                            ${CMAKE_SOURCE_DIR}/tests/graphics/coordinates/TEGISLayers_test.cpp
                            ${CMAKE_SOURCE_DIR}/tests/graphics/coordinates/TEGISFileLayers_test.cpp
                            ${CMAKE_SOURCE_DIR}/tests/graphics/coordinates/TK_GoogleConfiguration_test.cpp
                            TARGET_DIRECTORY test_graphics_coordinates PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
