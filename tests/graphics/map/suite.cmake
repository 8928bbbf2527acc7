# The map: the layer settings with their parameter text, the map layers built over in-memory
# point layers of the GIS layer inside a map of the tests (building, load errors and the
# placeholder, parameter exchange, hit test and rectangle selection across coordinate systems,
# fields and values), the layer list's views, the map settings, digitizing fields, the user's
# behaviour in a private per-user store, the tile services, the stored map search and the
# library's start.
kolvex_add_test(graphics_map DIR tests/graphics/map EXCLUDE frames
                LINK Kolvex::graphics_map kolvex_testsupport_messages)
target_sources(test_graphics_map PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
# The query layer runs object queries of a SQLite project database opened through the database
# list, with the projects of the object manager.
target_sources(test_graphics_map PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/projects/TK_DatabaseProject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp)
# The variable picture's map extract inside a graphic document with a frame object: the group
# and element fixtures of the document tests with their project object.
target_sources(test_graphics_map PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicGroup_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/ElementGeometry_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp)
# The project-file export writes its fixture files with GDAL and reads the result back with
# python3 (lxml, GDAL).
pkg_check_modules(MAP_TEST_GDAL REQUIRED IMPORTED_TARGET gdal)
target_link_libraries(test_graphics_map PRIVATE PkgConfig::MAP_TEST_GDAL)
