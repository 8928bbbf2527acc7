# The query and group commands of the query library's frames on the program's main window: the
# object-manager fixtures of the exchange commands' tests (the project database "ObjDB" with the
# stored queries of project P00001) and the library's own start-up steps beside the program's.
kolvex_add_test(queries_frames_commands DIR tests/queries/frames/commands WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::queries_frames Kolvex::exchange_commands Kolvex::queries_object Kolvex::app_services
                     kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_queries_frames_commands PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/exchange/commands/ObjectQueries_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/exchange/commands/ObjectCommands_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/exchange/commands/ExchangeCommands_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/manager/Manager_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/manager/nodes/KOMNodes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp)
add_dependencies(test_queries_frames_commands kolvex_gen_application_folder)
target_compile_definitions(test_queries_frames_commands PRIVATE
  KOLVEX_GEN_APPLICATION_FOLDER="$<TARGET_FILE:kolvex_gen_application_folder>")
