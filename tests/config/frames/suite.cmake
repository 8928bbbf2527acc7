# The widget part of the configuration: grid texts, date words and the editor frames, driven
# offscreen over the grid fixture of the user-interface tests and the fixtures of the
# configuration's models.
kolvex_add_test(config_frames DIR tests/config/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::config_frames kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_config_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/grid/Grid_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/InputPropertyValue_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp)
