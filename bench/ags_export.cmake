kolvex_add_benchmark(ags_export SOURCES ${CMAKE_CURRENT_LIST_DIR}/TMethExport_AGS_bench.cpp
                     LINK Kolvex::exchange_commands Kolvex::layers Kolvex::projects)
