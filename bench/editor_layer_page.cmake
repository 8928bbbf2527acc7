kolvex_add_benchmark(editor_layer_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/Meth_BaseEdit_LayerPage_bench.cpp
                     LINK Kolvex::layers_editor)
