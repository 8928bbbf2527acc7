pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
kolvex_add_fuzzer(unzip SOURCES ${CMAKE_CURRENT_LIST_DIR}/unzip_fuzz.cpp LINK Kolvex::ui_files
                  CORPUS fuzz/corpus/unzip SHARE 10)
