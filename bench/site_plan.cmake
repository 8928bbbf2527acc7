kolvex_add_benchmark(site_plan SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_SitePlan_bench.cpp
                     ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
                     LINK Kolvex::graphics_siteplans Kolvex::graphics_document Kolvex::graphics_primitives Kolvex::config
                          Kolvex::core)
