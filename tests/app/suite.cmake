# The services the program installs at start, with the table layer's record fixture; and the
# main road on the program binary, driven through its windows by the window driver plug-in.
kolvex_add_test(app DIR tests/app LINK Kolvex::app_services kolvex_testsupport_messages kolvex_testsupport_program Qt6::DBus
                kolvex_testsupport_client Qt6::Sql)
target_sources(test_app PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/tables/Tables_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/tables/Records_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/measurements/Measurements_fixture.cpp)
# The road runs under a session bus of its own, over a copy of the development application
# folder that building the program writes.
add_dependencies(test_app kolvex kolvex_window_driver)
target_compile_definitions(test_app PRIVATE
  KOLVEX_PROGRAM="$<TARGET_FILE:kolvex>"
  KOLVEX_DEVELOPMENT_FOLDER="${CMAKE_BINARY_DIR}"
  KOLVEX_WINDOW_DRIVER_PLUGIN="$<TARGET_FILE:kolvex_window_driver>")
set_property(TEST app APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-KolvexRoadTest.*")
add_test(NAME app_road COMMAND dbus-run-session -- $<TARGET_FILE:test_app> --gtest_brief=1
         --gtest_filter=KolvexRoadTest.*)
set_tests_properties(app_road PROPERTIES LABELS unit
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;KOLVEX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
# The foundation-analysis road writes the link configuration with the link's own classes, the
# exports' road its XML template with the export's; the per-object road adds layouts of a section
# and a site plan to the standard list with the layouts' classes.
target_link_libraries(test_app PRIVATE Kolvex::foundation Kolvex::exchange_xml Kolvex::objecttype_package
                      Kolvex::graphics_sections)
