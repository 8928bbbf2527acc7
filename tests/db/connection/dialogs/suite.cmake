# The login dialog and the connection editor, driven offscreen.
kolvex_add_test(db_dialogs DIR tests/db/connection/dialogs WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::db_dialogs kolvex_testsupport_ui kolvex_testsupport_messages)
