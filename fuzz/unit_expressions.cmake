kolvex_add_fuzzer(unit_expressions SOURCES ${CMAKE_CURRENT_LIST_DIR}/unit_expressions_fuzz.cpp LINK Kolvex::components
                  CORPUS fuzz/corpus/unit_expressions)
