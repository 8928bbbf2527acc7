kolvex_add_fuzzer(document_structure SOURCES ${CMAKE_CURRENT_LIST_DIR}/document_structure_fuzz.cpp LINK Kolvex::documents
                  CORPUS fuzz/corpus/document_structure SHARE 5)
