# System configuration, object types and input parameters.
kolvex_add_test(config DIR tests/config EXCLUDE frames LINK Kolvex::config kolvex_testsupport_messages)
