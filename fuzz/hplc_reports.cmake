kolvex_add_fuzzer(hplc_reports SOURCES ${CMAKE_CURRENT_LIST_DIR}/hplc_reports_fuzz.cpp
                  LINK Kolvex::lab CORPUS fuzz/corpus/hplc_reports SHARE 2)
