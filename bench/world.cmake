kolvex_add_benchmark(world SOURCES ${CMAKE_CURRENT_LIST_DIR}/World_bench.cpp LINK Kolvex::graphics_primitives)
