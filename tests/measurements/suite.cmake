# The measurement data model (the class-id table of config checks its ids).
kolvex_add_test(measurements DIR tests/measurements EXCLUDE data editor LINK Kolvex::measurements Kolvex::config kolvex_testsupport_messages)
