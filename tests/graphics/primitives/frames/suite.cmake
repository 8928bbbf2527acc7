# The widget units of the graphics primitives, driven offscreen.
kolvex_add_test(graphics_primitives_frames DIR tests/graphics/primitives/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_primitives_frames kolvex_testsupport_ui kolvex_testsupport_messages)
