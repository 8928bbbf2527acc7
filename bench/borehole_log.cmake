kolvex_add_benchmark(borehole_log SOURCES ${CMAKE_CURRENT_LIST_DIR}/TK_DrawLog_bench.cpp
                     ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
                     ${CMAKE_SOURCE_DIR}/tests/graphics/logs/LogTestFrame_fixture.cpp
                     LINK Kolvex::graphics_logs Kolvex::graphics_document Kolvex::graphics_primitives Kolvex::config Kolvex::core)
