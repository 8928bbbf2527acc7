kolvex_add_fuzzer(project_objects SOURCES "${CMAKE_CURRENT_LIST_DIR}/project_objects_fuzz.cpp"
                  LINK Kolvex::projects Kolvex::config Kolvex::tables Kolvex::core CORPUS fuzz/corpus/project_objects
                  SHARE 10)
