# System configuration, object types and input parameters.
kolvex_add_test(config DIR tests/config LINK Kolvex::config kolvex_testsupport_messages)
