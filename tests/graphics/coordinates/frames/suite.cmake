# The coordinate conversion's commands on the program's main window, started from their nodes
# as a user starts them, over the exchange commands' object fixture (application folder from
# the program's generator, SQLite project database).
kolvex_add_test(graphics_coordinates_frames DIR tests/graphics/coordinates/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_coordinates_frames Kolvex::exchange_commands Kolvex::queries_object
                     Kolvex::app_services kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_graphics_coordinates_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/manager/Manager_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/manager/nodes/KOMNodes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/exchange/commands/ObjectCommands_fixture.cpp)
add_dependencies(test_graphics_coordinates_frames kolvex_gen_application_folder)
target_compile_definitions(test_graphics_coordinates_frames PRIVATE
  KOLVEX_GEN_APPLICATION_FOLDER="$<TARGET_FILE:kolvex_gen_application_folder>")
# The coordinate fixture writes the "*.PRJ" files of the dialog's user-defined systems with PROJ.
target_sources(test_graphics_coordinates_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics/coordinates/Coordinates_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/tables/Records_fixture.cpp ${CMAKE_SOURCE_DIR}/tests/tables/Tables_fixture.cpp)
pkg_check_modules(TEST_FRAMES_PROJ REQUIRED IMPORTED_TARGET proj)
pkg_check_modules(TEST_FRAMES_GDAL REQUIRED IMPORTED_TARGET gdal)
target_link_libraries(test_graphics_coordinates_frames PRIVATE PkgConfig::TEST_FRAMES_PROJ PkgConfig::TEST_FRAMES_GDAL)
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/graphics/coordinates/Coordinates_fixture.cpp
                            TARGET_DIRECTORY test_graphics_coordinates_frames PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
