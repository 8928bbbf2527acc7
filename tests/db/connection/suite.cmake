# The connection layer: definitions, connection strings, provider test, column types per kind,
# SQL trace and data-link files (the dialogs have a suite of their own).
kolvex_add_test(db_connection DIR tests/db/connection EXCLUDE dialogs
                LINK Kolvex::db_connection kolvex_testsupport_messages)
