# The measurement editor's window, driven offscreen through the main-window stub on a SQLite
# project database with a measurement description.
kolvex_add_test(measurements_editor DIR tests/measurements/editor WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::measurements_editor Kolvex::queries_object kolvex_testsupport_ui
                     kolvex_testsupport_messages)
target_sources(test_measurements_editor PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_Measurements_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp)
# Project objects of a test object type, whose names and general data name the measuring points.
target_sources(test_measurements_editor PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp)
