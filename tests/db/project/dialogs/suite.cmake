# The choose-database dialog and the start routine of the project dialogs, driven offscreen.
kolvex_add_test(db_project_dialogs DIR tests/db/project/dialogs WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::db_project_dialogs kolvex_testsupport_ui kolvex_testsupport_messages)
