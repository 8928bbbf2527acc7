kolvex_add_benchmark(documents_tree SOURCES ${CMAKE_CURRENT_LIST_DIR}/TADCObjectsTreeView_bench.cpp
                     LINK Kolvex::documents_frames)
