# The XML export by templates: the transformation items with their value kinds, the translation
# lists and the code-list databases (SQLite files the tests write), over an object type built
# in code, the synthetic SEP3 dictionaries of the converter's tests and a small dictionary with
# a code tree; coordinates go through the map's real converter.
kolvex_add_test(exchange_xml DIR tests/exchange/xml EXCLUDE frames LINK Kolvex::exchange_xml kolvex_testsupport_messages Qt6::Sql)
target_sources(test_exchange_xml PRIVATE ${CMAKE_SOURCE_DIR}/tests/dictionaries/Dictionaries_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/layers/sep3/Sep3Dictionaries_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp)
# The layer generator over a configurable ground description, with the layer-description
# library and its fixture configuration.
target_link_libraries(test_exchange_xml PRIVATE Kolvex::layers)
target_sources(test_exchange_xml PRIVATE ${CMAKE_SOURCE_DIR}/tests/layers/UGL_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/dictionaries/TK_DictionaryRegistration_fixture.cpp)
