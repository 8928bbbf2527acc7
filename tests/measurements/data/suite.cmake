# The measurement data model over the configuration: the system description behind its services
# and system files in a system folder of a temporary application folder, the value extensions,
# the unit list and the dictionary updates of descriptions. The loaded measurements read and
# write a project database of each backend.
kolvex_add_test(measurements_data DIR tests/measurements/data LINK Kolvex::measurements_data Kolvex::queries_object
                kolvex_testsupport_messages)
target_sources(test_measurements_data PRIVATE ${CMAKE_SOURCE_DIR}/tests/measurements/Measurements_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_Measurements_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp)
# The macro parser's tests read the general data of a test object.
target_sources(test_measurements_data PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp)
