# The measured-value export engine: its line formats over a data type of the tests, target
# tables in SQLite files, and the object query's export through the installed writer over the
# project-database fixture.
kolvex_add_test(exchange_measuredvalues DIR tests/exchange/measuredvalues EXCLUDE frames
                LINK Kolvex::exchange_measuredvalues kolvex_testsupport_messages)
target_sources(test_exchange_measuredvalues PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/measurements/Measurements_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/TK_DatabaseProject_fixture.cpp)
