kolvex_add_fuzzer(world_points SOURCES "${CMAKE_CURRENT_LIST_DIR}/world_points_fuzz.cpp"
                  LINK Kolvex::graphics_primitives Kolvex::core
                  CORPUS fuzz/corpus/world_points SHARE 2)
