kolvex_add_fuzzer(ini_files SOURCES ${CMAKE_CURRENT_LIST_DIR}/ini_files_fuzz.cpp LINK Kolvex::core
                  CORPUS fuzz/corpus/ini_files SHARE 10)
