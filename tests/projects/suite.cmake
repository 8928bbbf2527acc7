# Projects and objects.
kolvex_add_test(projects DIR tests/projects LINK Kolvex::projects kolvex_testsupport_messages)
