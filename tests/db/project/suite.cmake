# The project database: opening, system tables, rights, object register and stored object types,
# against SQLite and the PostgreSQL server of the test command (natively and through ODBC). The
# object query of stored queries and groups is the query model's. The customer geothermal
# assessment runs on the geothermal display options of the layer queries, which install
# themselves over the built-in operation.
kolvex_add_test(db_project DIR tests/db/project EXCLUDE dialogs LINK Kolvex::db_project Kolvex::queries_object
                Kolvex::queries_layer
                kolvex_testsupport_messages)
target_sources(test_db_project PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/Picture_fixture.cpp)
