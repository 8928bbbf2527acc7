find_package(SQLite3 REQUIRED)
kolvex_add_benchmark(db_execute_command_set SOURCES ${CMAKE_CURRENT_LIST_DIR}/KDO_ExecuteCommandSet_bench.cpp
                     LINK Kolvex::db_connection SQLite::SQLite3)
