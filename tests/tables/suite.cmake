# Field definitions, field lists and table structures.
kolvex_add_test(tables DIR tests/tables LINK Kolvex::tables kolvex_testsupport_messages)
