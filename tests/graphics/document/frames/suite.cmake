# The graphic document's frames: the frame keys its start brings to the registration table, the
# web, portal, render-option and read-only frames driven as a user would, and the landed effect
# frames on the picture model, the frames of the portal links, and the media player window
# playing a sound file headless.
kolvex_add_test(graphics_document_frames DIR tests/graphics/document/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_document_frames kolvex_testsupport_ui kolvex_testsupport_messages
                     Qt6::Multimedia Qt6::MultimediaWidgets)
target_sources(test_graphics_document_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/frames/GraphicsFrames_fixture.cpp)
# Project objects of layer types built in code, for the ad-hoc preview over a real object.
target_sources(test_graphics_document_frames PRIVATE ${CMAKE_SOURCE_DIR}/tests/projects/KolvexObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/Layers_fixture.cpp)
