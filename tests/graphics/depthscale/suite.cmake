# The depth scale: its parameter tree with the previous version's records (written byte by byte
# by the legacy tests' writer) and old documents, and the element beside a test column of the
# group tests' frame, drawn into export groups and onto 96-dpi images.
kolvex_add_test(graphics_depthscale DIR tests/graphics/depthscale EXCLUDE frames
                LINK Kolvex::graphics_depthscale kolvex_testsupport_messages)
target_sources(test_graphics_depthscale PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/ElementGeometry_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicGroup_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/DrawImage_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/ExportLines_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_LocTypes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp)
