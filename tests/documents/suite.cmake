# The document archive: type definitions and folder aliases.
kolvex_add_test(documents DIR tests/documents EXCLUDE frames manager LINK Kolvex::documents kolvex_testsupport_messages)
