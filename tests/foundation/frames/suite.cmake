# The link's editor frames and its result-selection dialog, driven offscreen over a SQLite
# project with the link's object types, with the frame handler of the configuration frames'
# tests.
kolvex_add_test(foundation_frames DIR tests/foundation/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::foundation_frames kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_foundation_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/config/frames/ConfigFrames_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/foundation/FoundationProject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/foundation/Analyses_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/foundation/Foundation_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/TK_DatabaseProject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
target_link_libraries(test_foundation_frames PRIVATE Kolvex::queries_object Kolvex::measurements_data)
