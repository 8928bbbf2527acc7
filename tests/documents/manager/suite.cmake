# The document manager and the archive dialogs on the program's main window (offscreen), over
# the exchange commands' object fixture: an application folder from the program's generator and
# a SQLite project database whose archive and description types the tests make.
kolvex_add_test(documents_manager DIR tests/documents/manager WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::documents_manager Kolvex::exchange_commands Kolvex::queries_object Kolvex::app_services
                     kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_documents_manager PRIVATE ${CMAKE_SOURCE_DIR}/tests/manager/Manager_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/manager/nodes/KOMNodes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/exchange/commands/ObjectCommands_fixture.cpp)
add_dependencies(test_documents_manager kolvex_gen_application_folder)
target_compile_definitions(test_documents_manager PRIVATE
  KOLVEX_GEN_APPLICATION_FOLDER="$<TARGET_FILE:kolvex_gen_application_folder>")
