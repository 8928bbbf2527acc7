# The import file preview and the format-options dialog offscreen, over files the tests write
# (the helper's fixture), and the automatic measurement import over a workbook with the helper
# installed, on the measurement editor's record-editing fixture.
kolvex_add_test(exchange_imports_frames DIR tests/exchange/imports/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::exchange_imports_frames Kolvex::measurements_editor Kolvex::queries_object
                     kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_exchange_imports_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/exchange/imports/KolvexImport_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/measurements/editor/Meth_DBMesEditCx_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_Measurements_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp)
pkg_check_modules(IMPORTS_FRAMES_TEST_XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(IMPORTS_FRAMES_TEST_GDAL REQUIRED IMPORTED_TARGET gdal)
target_link_libraries(test_exchange_imports_frames PRIVATE PkgConfig::IMPORTS_FRAMES_TEST_XLSXWRITER
                      PkgConfig::IMPORTS_FRAMES_TEST_GDAL)
# The file-import commands run on the program's main window over an application folder written
# by the program's generator, with the object commands' fixture; the document import's download
# from the local HTTPS server of the command tests.
target_sources(test_exchange_imports_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/exchange/commands/ObjectCommands_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/exchange/commands/HttpsServer_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/manager/Manager_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/manager/nodes/KOMNodes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp)
target_link_libraries(test_exchange_imports_frames PRIVATE Kolvex::exchange_commands Kolvex::layers Kolvex::graphics_map_frames
                      Kolvex::app_services Kolvex::foundation)
add_dependencies(test_exchange_imports_frames kolvex_gen_application_folder)
target_compile_definitions(test_exchange_imports_frames PRIVATE
  KOLVEX_GEN_APPLICATION_FOLDER="$<TARGET_FILE:kolvex_gen_application_folder>")
