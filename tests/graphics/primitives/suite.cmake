# Graphics primitives: the world coordinate system, the device-context layer, the drawing
# records, the colour and style palettes, the line model, point lists and curves, and the
# scale models, drawn into 96-dpi images with antialiasing off.
kolvex_add_test(graphics_primitives DIR tests/graphics/primitives EXCLUDE frames
                LINK Kolvex::graphics_primitives kolvex_testsupport_messages)
# The previous version's line, font and text records are written with the legacy tests' byte
# writers.
target_sources(test_graphics_primitives PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_LocTypes_fixture.cpp)
# The GIS conversions are checked against OGR geometries built by the tests.
pkg_check_modules(GDAL_TEST REQUIRED IMPORTED_TARGET gdal)
target_link_libraries(test_graphics_primitives PRIVATE PkgConfig::GDAL_TEST)
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/graphics/primitives/TK_PolyPointsGIS_test.cpp
                            TARGET_DIRECTORY test_graphics_primitives PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
