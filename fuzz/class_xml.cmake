kolvex_add_fuzzer(class_xml SOURCES "${CMAKE_CURRENT_LIST_DIR}/TK_KolvexClassXML_fuzz.cpp" LINK Kolvex::core
                  CORPUS fuzz/corpus/class_xml SHARE 30)
