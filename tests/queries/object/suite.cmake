# Object queries: the condition tree and its WHERE texts, the query parts, the single query and
# its SQL texts, the object query with its stored parts, conversions and constructors, their
# class streams and the library's start, with a small single-query class of the tests and the
# recording tree-view handler of the object model's tests. The execution over the object
# register runs against the databases of the project-database tests.
kolvex_add_test(queries_object DIR tests/queries/object LINK Kolvex::queries_object kolvex_testsupport_messages)
target_sources(test_queries_object PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/measurements/Measurements_fixture.cpp)
# The batch jobs over the hits load and save objects of a project opened through the database list.
target_sources(test_queries_object PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/TK_DatabaseProject_fixture.cpp)
