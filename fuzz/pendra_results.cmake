kolvex_add_fuzzer(pendra_results SOURCES "${CMAKE_CURRENT_LIST_DIR}/pendra_results_fuzz.cpp" LINK Kolvex::foundation
                  CORPUS fuzz/corpus/pendra_results)
