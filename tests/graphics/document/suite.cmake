# Graphic document model: the element placement, the scale parameters, the element base with its
# base answers, the element collection, the draw-option records and the library's start, with a
# small element class and a small group class of the tests and the recording tree-view handler
# of the object model's tests; stand-ins of the document, the elements asked for by id and two
# quick-view settings for the configuration, picture and portal-link classes; the graphic document
# with its files (a recording notification sink, a probe element, layout-list stand-ins and
# records written byte by byte) and the legend model; a depth column and a filled element of the
# tests for the calculation and drawing of the element base, drawn into 96-dpi images with the
# primitives tests' image helpers; the shapes, the text element with its layout service and the
# symbol element drawn the same way and into export groups; the portal links' requests filled
# from a layer object, the image map and the report columns.
kolvex_add_test(graphics_document DIR tests/graphics/document EXCLUDE frames
                LINK Kolvex::graphics_document kolvex_testsupport_messages)
target_sources(test_graphics_document PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/DrawImage_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/Picture_fixture.cpp)
# Layout lists of the previous version are written with the legacy tests' byte writers.
target_sources(test_graphics_document PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_LocTypes_fixture.cpp)
# Project objects of object types built in code, for the frame objects of the group and
# information tests.
target_sources(test_graphics_document PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/Layers_fixture.cpp)
