# The widget side of the dictionaries: the grid's dictionary answers, and the dictionary
# commands and dialogs driven offscreen over a temporary system folder.
kolvex_add_test(dictionaries_frames DIR tests/dictionaries/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::dictionaries_frames kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_dictionaries_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/dictionaries/Dictionaries_fixture.cpp)
target_sources(test_dictionaries_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/dictionaries/TK_Dictionary_fixture.cpp)
