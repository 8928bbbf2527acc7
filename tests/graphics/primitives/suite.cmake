# Graphics primitives: the world coordinate system, the device-context layer and the drawing
# records, drawn into 96-dpi images with antialiasing off.
kolvex_add_test(graphics_primitives DIR tests/graphics/primitives EXCLUDE frames
                LINK Kolvex::graphics_primitives kolvex_testsupport_messages)
