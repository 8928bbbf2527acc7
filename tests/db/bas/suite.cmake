# Table operations on the database, against SQLite and the PostgreSQL server of the test command.
kolvex_add_test(db_bas DIR tests/db/bas LINK Kolvex::db_bas kolvex_testsupport_messages)
# The database and table fixtures of the connection and table suites.
target_sources(test_db_bas PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/tables/Tables_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/tables/Records_fixture.cpp)
