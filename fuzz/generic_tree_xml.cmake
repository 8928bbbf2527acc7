kolvex_add_fuzzer(generic_tree_xml SOURCES "${CMAKE_CURRENT_LIST_DIR}/TK_KolvexTree_fuzz.cpp" LINK Kolvex::core
                  CORPUS fuzz/corpus/generic_tree_xml SHARE 20)
