# The graphic document's frames: the frame keys its start brings to the registration table.
kolvex_add_test(graphics_document_frames DIR tests/graphics/document/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_document_frames kolvex_testsupport_ui kolvex_testsupport_messages)
