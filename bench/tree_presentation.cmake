kolvex_add_benchmark(tree_presentation SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_KolvexPresentation_bench.cpp LINK Kolvex::ui)
