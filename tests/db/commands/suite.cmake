kolvex_add_test(db_commands DIR tests/db/commands LINK Kolvex::db_commands)
