# Layer queries: the conditions with their evaluation on coded layer values, validation, the
# delete refusal, the editing aids; the layer definitions with their result formula, the rules
# the engine applies, validation and the delete refusal; the class streams of the definitions
# part with its packets and sequences, and the library's start. Over a small petrography
# dictionary with a code tree, a test layer query and the dictionary fixture of the dictionary
# tests.
kolvex_add_test(queries_layer DIR tests/queries/layer LINK Kolvex::queries_layer kolvex_testsupport_messages)
target_sources(test_queries_layer PRIVATE ${CMAKE_SOURCE_DIR}/tests/dictionaries/Dictionaries_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp)
