# Dictionaries and codes; the database dictionaries against SQLite and the PostgreSQL server of
# the test command (the grid answers of dictionaries/frames have a suite of their own).
kolvex_add_test(dictionaries DIR tests/dictionaries EXCLUDE frames LINK Kolvex::dictionaries kolvex_testsupport_messages)
target_sources(test_dictionaries PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp)
