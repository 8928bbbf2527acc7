# The code-transformer frames of the dictionaries and the conversion frames of the configuration
# over the real conversion classes, driven offscreen.
kolvex_add_test(layers_convert_frames DIR tests/layers/convert/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::layers_convert Kolvex::dictionaries_frames Kolvex::config_frames
                     kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_layers_convert_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/config/frames/ConfigFrames_fixture.cpp)
