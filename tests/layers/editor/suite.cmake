# The object data editor's window, driven offscreen through the main-window stub.
kolvex_add_test(layers_editor DIR tests/layers/editor WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::layers_editor Kolvex::queries_object kolvex_testsupport_ui kolvex_testsupport_messages)
# The coordinate dialog converts through the map subsystem's installed GIS values.
target_link_libraries(test_layers_editor PRIVATE Kolvex::graphics_coordinates)
target_sources(test_layers_editor PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp)
# The SQLite project database of the customer-procedure buttons.
target_sources(test_layers_editor PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/projects/TK_DatabaseProject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp)
# The layer-description generator's frames over the fixture configuration of the layer
# descriptions, with the frame helpers of the configuration frames.
target_sources(test_layers_editor PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/layers/UGL_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/dictionaries/Dictionaries_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/dictionaries/TK_DictionaryRegistration_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/frames/ConfigFrames_fixture.cpp)
# Object types with data sequences, casing tables and well versions.
target_sources(test_layers_editor PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/TempTabs_fixture.cpp)
