kolvex_add_fuzzer(measurement_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/measurement_rules_fuzz.cpp
                  LINK Kolvex::measurements_data CORPUS fuzz/corpus/measurement_rules SHARE 5)
