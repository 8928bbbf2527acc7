kolvex_add_benchmark(xml_export SOURCES ${CMAKE_CURRENT_LIST_DIR}/TMethXMLExport_bench.cpp
                     ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
                     LINK Kolvex::exchange_xml Kolvex::ui_files Kolvex::core)
pkg_check_modules(LIBXML2_XML_EXPORT_BENCH REQUIRED IMPORTED_TARGET libxml-2.0)
target_link_libraries(bench_xml_export PRIVATE PkgConfig::LIBXML2_XML_EXPORT_BENCH)
