# The help topics in the program's tree and list views, the help window, the help requests and
# the start step, under the user-interface fixture.
kolvex_add_test(help_frames DIR tests/help/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::help_frames kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_help_frames PRIVATE "${CMAKE_SOURCE_DIR}/tests/help/Help_fixture.cpp")
target_compile_definitions(test_help_frames PRIVATE KOLVEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
