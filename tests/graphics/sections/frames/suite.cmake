# The cross section's dialogs, tool windows and editor frames headless as a user would: the
# link-type dialog registered by the library's start and opened through the dialog registry, the
# objects and line tools on a section of the sections tests' fixture, driven by mouse events, and
# the frames in a property pane with the change codes recorded.
kolvex_add_test(graphics_sections_frames DIR tests/graphics/sections/frames WIDGETS MAIN kolvex_testmain_ui
                LINK Kolvex::graphics_sections_frames kolvex_testsupport_ui kolvex_testsupport_messages)
target_sources(test_graphics_sections_frames PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/graphics/sections/Sections_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/GraphicsDocument_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/document/TK_Graphic_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/graphics/primitives/frames/GraphicsFrames_fixture.cpp)
