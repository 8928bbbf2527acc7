kolvex_add_fuzzer(number_date_format SOURCES ${CMAKE_CURRENT_LIST_DIR}/number_date_format_fuzz.cpp LINK Kolvex::core CORPUS fuzz/corpus/number_date_format)
