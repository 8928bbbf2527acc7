# Layer descriptions: the configurable layer-description model, its layer XML and the
# description generator, over a configuration and dictionaries built in the tests. convert/
# and sep3/ have suites of their own.
kolvex_add_test(layers DIR tests/layers EXCLUDE convert sep3 editor
                LINK Kolvex::layers kolvex_testsupport_messages)
target_sources(test_layers PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/dictionaries/Dictionaries_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/dictionaries/TK_DictionaryRegistration_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
