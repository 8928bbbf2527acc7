# The SEP3 tree converter over a synthetic SEP3 dictionary set and a small layer-text transformer
# built in the test code (Sep3Converter_fixture), with the dictionary test classes.
kolvex_add_test(layers_sep3 DIR tests/layers/sep3 LINK Kolvex::layers_sep3 kolvex_testsupport_messages)
target_sources(test_layers_sep3 PRIVATE ${CMAKE_SOURCE_DIR}/tests/dictionaries/Dictionaries_fixture.cpp)
