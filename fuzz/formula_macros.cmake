kolvex_add_fuzzer(formula_macros SOURCES ${CMAKE_CURRENT_LIST_DIR}/formula_macros_fuzz.cpp LINK Kolvex::core
                  CORPUS fuzz/corpus/formula_macros SHARE 10)
