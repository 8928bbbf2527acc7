kolvex_add_fuzzer(import_params SOURCES ${CMAKE_CURRENT_LIST_DIR}/import_params_fuzz.cpp
                  LINK Kolvex::measurements_data CORPUS fuzz/corpus/import_params SHARE 5)
