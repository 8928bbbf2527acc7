kolvex_add_benchmark(macro_texts SOURCES ${CMAKE_CURRENT_LIST_DIR}/MacroTexts_bench.cpp LINK Kolvex::core)
