# The widget part of the configuration: grid texts, date words and the editor frames, driven
# offscreen over the grid fixture of the user-interface tests and the fixtures of the
# configuration's models; the object-type install command and dialog over the package fixtures
# of the configuration tests and hostile archives made with libzip.
kolvex_add_test(config_frames DIR tests/config/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::config_frames kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_config_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui/grid/Grid_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/InputPropertyValue_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypePackages_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/ui/forms/files/Zip_fixture.cpp)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(test_config_frames PRIVATE PkgConfig::LIBZIP)
