kolvex_add_benchmark(sep3_converter SOURCES ${CMAKE_CURRENT_LIST_DIR}/SepKolvexTreeConverter_bench.cpp
                     ${CMAKE_SOURCE_DIR}/tests/layers/sep3/Sep3Dictionaries_fixture.cpp LINK Kolvex::layers_sep3)
