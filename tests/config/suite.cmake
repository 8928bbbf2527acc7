# System configuration, object types and input parameters. The masks' fonts are a class of the
# graphics primitives, which the mask tests register as the program does.
kolvex_add_test(config DIR tests/config EXCLUDE frames LINK Kolvex::config Kolvex::graphics_primitives
                kolvex_testsupport_messages)
# The configuration package is opened with libzip itself to check its password.
pkg_check_modules(LIBZIP_TEST REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(test_config PRIVATE PkgConfig::LIBZIP_TEST)
