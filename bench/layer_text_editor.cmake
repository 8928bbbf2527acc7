kolvex_add_benchmark(layer_text_editor SOURCES ${CMAKE_CURRENT_LIST_DIR}/SynLayerEdit_bench.cpp LINK Kolvex::layers_editor)
