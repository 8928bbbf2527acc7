kolvex_add_test(exchange_commands DIR tests/exchange/commands WIDGETS MAIN kolvex_testmain_ui LINK Kolvex::exchange_commands Kolvex::layers
                Kolvex::queries_object Kolvex::app_services kolvex_testsupport_ui kolvex_testsupport_messages)
# The template dialog is also driven against the foundation-analysis link itself.
target_link_libraries(test_exchange_commands PRIVATE Kolvex::foundation)
# The commands run on the program's main window over an application folder written by the
# program's generator, with the node tests' fixtures and the sample object types of the
# configuration tests; the export package is opened with libzip itself to check its password.
target_sources(test_exchange_commands PRIVATE ${CMAKE_SOURCE_DIR}/tests/manager/Manager_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/manager/nodes/KOMNodes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/ui/forms/files/Zip_fixture.cpp)
add_dependencies(test_exchange_commands kolvex_gen_application_folder)
target_compile_definitions(test_exchange_commands PRIVATE
  KOLVEX_GEN_APPLICATION_FOLDER="$<TARGET_FILE:kolvex_gen_application_folder>")
pkg_check_modules(LIBZIP_EXCHANGE_COMMANDS_TEST REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(test_exchange_commands PRIVATE PkgConfig::LIBZIP_EXCHANGE_COMMANDS_TEST)
# The water-level tests write their dBASE tables through OGR.
pkg_check_modules(EXCHANGE_COMMANDS_TEST_GDAL REQUIRED IMPORTED_TARGET gdal)
target_link_libraries(test_exchange_commands PRIVATE PkgConfig::EXCHANGE_COMMANDS_TEST_GDAL)
