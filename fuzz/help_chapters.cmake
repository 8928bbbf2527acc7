kolvex_add_fuzzer(help_chapters SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_chapters_fuzz.cpp LINK Kolvex::help
                  CORPUS fuzz/corpus/help_chapters)
