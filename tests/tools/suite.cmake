# The build-time summary of the test command, over a fixture build folder.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME tools_build_summary COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/build_summary_test.py)
set_tests_properties(tools_build_summary PROPERTIES LABELS unit
  ENVIRONMENT "KOLVEX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
