# The database report command and its change-protocol dialog on the program's main window over an
# application folder written by the program's generator, with a SQLite project database; the
# templates are written and the reports read back by Python's zipfile and xml.etree.
kolvex_add_test(reports_frames DIR tests/reports/frames EXCLUDE editors WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::reports_frames Kolvex::queries_object kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_reports_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/manager/Manager_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/manager/nodes/KOMNodes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/reports/output/ODTFixture.cpp)
add_dependencies(test_reports_frames kolvex_gen_application_folder)
target_compile_definitions(test_reports_frames PRIVATE
  KOLVEX_GEN_APPLICATION_FOLDER="$<TARGET_FILE:kolvex_gen_application_folder>")
