# The measurement-data import wizard on the measurement editor's record-editing fixture (SQLite
# project database with measuring points of one type), with the command registered at start.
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
