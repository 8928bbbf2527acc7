# The conversion rule sets: the transformers with their line forms and lookups, and the object
# conversion settings with their files, over a temporary installation of the configuration
# tests (the frames have a suite of their own).
kolvex_add_test(layers_convert DIR tests/layers/convert EXCLUDE frames
                LINK Kolvex::layers_convert kolvex_testsupport_messages)
target_sources(test_layers_convert PRIVATE ${CMAKE_SOURCE_DIR}/tests/config/Config_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
