# Object model and persistence.
kolvex_add_test(core DIR tests/core LINK Kolvex::core kolvex_testsupport_messages)
