# The graphics editor options: defaults, the stored values with their bounds, the write and
# read round trip, the custom colours of the colour dialog and the installed export options.
kolvex_add_test(graphics_window DIR tests/graphics/window EXCLUDE frames
                LINK Kolvex::graphics_window kolvex_testsupport_messages)
