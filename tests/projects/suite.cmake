# Projects and objects: identifiers, the opened project and its object register, against a
# SQLite project database (the project-database fixture of tests/db/project).
kolvex_add_test(projects DIR tests/projects EXCLUDE dialogs LINK Kolvex::projects Kolvex::queries_object
                kolvex_testsupport_messages)
# The database objects' complex measurements go through the loaded-measurement holders' loader.
target_link_libraries(test_projects PRIVATE Kolvex::measurements_data)
target_sources(test_projects PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_LocTypes_fixture.cpp)
# The synthetic SEP3 dictionaries of the converter's tests, for the conversion of objects into SEP3.
target_sources(test_projects PRIVATE ${CMAKE_SOURCE_DIR}/tests/layers/sep3/Sep3Dictionaries_fixture.cpp)
