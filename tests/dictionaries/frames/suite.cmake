# The widget side of the dictionaries: the grid's dictionary answers.
kolvex_add_test(dictionaries_frames DIR tests/dictionaries/frames
                LINK Kolvex::dictionaries_frames kolvex_testsupport_messages)
target_sources(test_dictionaries_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/dictionaries/Dictionaries_fixture.cpp)
