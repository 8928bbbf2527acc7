# The generators of the build: the object-type package compiler over the sources of
# resources/objecttypes (broken copies of them in temporary folders), the compiled K1BORLOG
# package checked and installed with the program's own classes, the object-type manager over
# it (offscreen), a project object of the type in a temporary SQLite database with its borehole
# log, and the
# application-folder step run as the build runs it.
kolvex_add_test(tools DIR tests/tools WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::objecttype_package Kolvex::layers_editor Kolvex::queries_object Kolvex::measurements_data Kolvex::layers Kolvex::config_frames Kolvex::graphics_logs Kolvex::foundation kolvex_testsupport_ui kolvex_testsupport_messages)
# The frame of the borehole-log tests, for the log of a K1BORLOG object.
target_sources(test_tools PRIVATE ${CMAKE_SOURCE_DIR}/tests/graphics/logs/LogTestFrame_fixture.cpp)
target_compile_definitions(test_tools PRIVATE
  KOLVEX_OBJECTTYPE_SOURCES="${CMAKE_SOURCE_DIR}/resources/objecttypes"
  KOLVEX_GEN_APPLICATION_FOLDER="$<TARGET_FILE:kolvex_gen_application_folder>")
# Building the tests compiles the program's packages as well, so a broken source stops the build.
add_dependencies(test_tools kolvex_gen_application_folder kolvex_objecttype_packages)

# The build-time summary of the test command, over a fixture build folder.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME tools_build_summary COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/build_summary_test.py)
set_tests_properties(tools_build_summary PROPERTIES LABELS unit
  ENVIRONMENT "KOLVEX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
