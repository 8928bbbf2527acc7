find_package(SQLite3 REQUIRED)
kolvex_add_benchmark(db_bas_read SOURCES ${CMAKE_CURRENT_LIST_DIR}/KDO_BASE_bench.cpp
                     LINK Kolvex::db_bas SQLite::SQLite3)
