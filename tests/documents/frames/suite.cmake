# The archive's widget side: a document list's folder tree filled into the program's tree view
# (offscreen).
kolvex_add_test(documents_frames DIR tests/documents/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::documents_frames kolvex_testsupport_messages)
