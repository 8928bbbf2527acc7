# The cross section's dialogs headless as a user would: the link-type dialog registered by the
# library's start and opened through the dialog registry.
kolvex_add_test(graphics_sections_frames DIR tests/graphics/sections/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_sections_frames kolvex_testsupport_ui kolvex_testsupport_messages)
