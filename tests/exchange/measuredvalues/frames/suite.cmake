# The measurement-data import wizard and the measured-value exports on the measurement editor's
# record-editing fixture (SQLite project database with measuring points of one type), with the
# commands registered at start.
kolvex_add_test(exchange_measuredvalues_frames DIR tests/exchange/measuredvalues/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::exchange_measuredvalues_frames Kolvex::measurements_editor Kolvex::queries_object
                     kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_exchange_measuredvalues_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/measurements/editor/Meth_DBMesEditCx_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_Measurements_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp)
# The soil-profile export runs on the object commands' main window over an application folder
# written by the program's generator, with the sample object types of the configuration tests.
target_sources(test_exchange_measuredvalues_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/exchange/commands/ObjectCommands_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/manager/Manager_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp)
target_link_libraries(test_exchange_measuredvalues_frames PRIVATE Kolvex::exchange_commands Kolvex::foundation)
add_dependencies(test_exchange_measuredvalues_frames kolvex_gen_application_folder)
target_compile_definitions(test_exchange_measuredvalues_frames PRIVATE
  KOLVEX_GEN_APPLICATION_FOLDER="$<TARGET_FILE:kolvex_gen_application_folder>")
