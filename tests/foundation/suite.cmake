# The foundation-analysis link: unit systems, the analysis catalogue, the link configuration
# with its file and the start-up step with the interfaces it installs.
kolvex_add_test(foundation DIR tests/foundation EXCLUDE frames LINK Kolvex::foundation kolvex_testsupport_messages)
# The ground model in a real object runs against a SQLite project database.
target_sources(test_foundation PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/TK_DatabaseProject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
# Result runs keep dynamic measurement data.
target_link_libraries(test_foundation PRIVATE Kolvex::queries_object Kolvex::measurements_data)
