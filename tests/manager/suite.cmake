# The object manager: program start, single instance, main window life cycle, splash and about
# window, driven offscreen over application folders written by the program's generator. The
# program tests start the real program binary under a session bus of their own. The queries
# of the nodes are the query model's.
kolvex_add_test(manager DIR tests/manager WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::manager Kolvex::foundation Kolvex::queries_object kolvex_testsupport_ui kolvex_testsupport_messages
                     kolvex_testsupport_program)
target_sources(test_manager PRIVATE ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp)
add_dependencies(test_manager kolvex kolvex_gen_application_folder)
# The screenshots of the main window are kept there for the reader of a run.
target_compile_definitions(test_manager PRIVATE
  KOLVEX_TEST_ARTEFACTS="${CMAKE_BINARY_DIR}/test-artefacts"
  KOLVEX_PROGRAM="$<TARGET_FILE:kolvex>"
  KOLVEX_GEN_APPLICATION_FOLDER="$<TARGET_FILE:kolvex_gen_application_folder>")
set_property(TEST manager APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-KolvexProgramTest.*:PluginBus*")
add_test(NAME manager_program COMMAND dbus-run-session -- $<TARGET_FILE:test_manager> --gtest_brief=1
         --gtest_filter=KolvexProgramTest.*:PluginBus*)
set_tests_properties(manager_program PROPERTIES LABELS unit
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;KOLVEX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
# The support archive is opened with libzip itself to check its password.
pkg_check_modules(LIBZIP_MANAGER_TEST REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(test_manager PRIVATE PkgConfig::LIBZIP_MANAGER_TEST)
