# The editor frames of the XML template classes, reached through the frame handler and the
# registration table from a template tree as the configuration editor shows it, and driven as a
# user would; the code-list database is an SQLite file the tests write.
kolvex_add_test(exchange_xml_frames DIR tests/exchange/xml/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::exchange_xml_frames Kolvex::graphics_primitives_frames kolvex_testsupport_ui
                     kolvex_testsupport_messages Qt6::Sql)
target_sources(test_exchange_xml_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/frames/GraphicsFrames_fixture.cpp)
