kolvex_add_fuzzer(icp_files SOURCES ${CMAKE_CURRENT_LIST_DIR}/icp_files_fuzz.cpp
                  LINK Kolvex::measurements_data CORPUS fuzz/corpus/icp_files SHARE 5)
