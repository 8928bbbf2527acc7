# Command objects and date and time texts of the database layer.
kolvex_add_test(db_commands DIR tests/db/commands LINK Kolvex::db_commands kolvex_testsupport_messages)
