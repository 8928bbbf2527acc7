kolvex_add_benchmark(object_load_save SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_DatabaseProject_LoadSave_bench.cpp
                     LINK Kolvex::projects)
