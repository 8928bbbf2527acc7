kolvex_add_benchmark(world_points_tin SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_WorldPoints3D_bench.cpp
                     LINK Kolvex::graphics_primitives)
