kolvex_add_fuzzer(xml_templates SOURCES "${CMAKE_CURRENT_LIST_DIR}/xml_templates_fuzz.cpp"
                  LINK Kolvex::exchange_xml Kolvex::core CORPUS fuzz/corpus/xml_templates)
