# The input-mask selection dialog and the start routine of the projects dialogs, offscreen.
kolvex_add_test(projects_dialogs DIR tests/projects/dialogs WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::projects_dialogs kolvex_testsupport_ui kolvex_testsupport_messages)
