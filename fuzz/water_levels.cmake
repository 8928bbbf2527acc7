kolvex_add_fuzzer(water_levels SOURCES ${CMAKE_CURRENT_LIST_DIR}/water_levels_fuzz.cpp LINK Kolvex::exchange_imports
                  CORPUS fuzz/corpus/water_levels SHARE 2)
