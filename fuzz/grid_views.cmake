kolvex_add_fuzzer(grid_views SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_views_fuzz.cpp LINK Kolvex::ui
                  CORPUS fuzz/corpus/grid_views SHARE 10)
