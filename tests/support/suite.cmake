# The window driver of the program tests and its own test; the program tests' start with
# private folders.
#
# The driver is a Qt generic plug-in built only with the tests and never installed: a program
# started with QT_PLUGIN_PATH=${KOLVEX_WINDOW_DRIVER_PLUGINS} and QT_QPA_GENERIC_PLUGINS=
# kolvexwindowdriver loads it and connects to the socket that KOLVEX_WINDOW_DRIVER names. It
# links Qt only.
set(KOLVEX_WINDOW_DRIVER_PLUGINS "${CMAKE_BINARY_DIR}/tests/plugins")
add_library(kolvex_testsupport_driver STATIC support/KolvexWindowDriver.cpp support/KolvexWindowDriver.h)
_kolvex_common(kolvex_testsupport_driver NO_UNITY)
target_link_libraries(kolvex_testsupport_driver PUBLIC kolvex_testsupport_dialogs Qt6::Core Qt6::Gui Qt6::Widgets
                      Qt6::Test Qt6::Network)
set_target_properties(kolvex_testsupport_driver PROPERTIES POSITION_INDEPENDENT_CODE ON)

add_library(kolvex_window_driver MODULE support/KolvexWindowDriverPlugin.cpp)
_kolvex_common(kolvex_window_driver NO_UNITY)
target_link_libraries(kolvex_window_driver PRIVATE kolvex_testsupport_driver)
set_target_properties(kolvex_window_driver PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${KOLVEX_WINDOW_DRIVER_PLUGINS}/generic")

# The test's end of the driver's socket.
add_library(kolvex_testsupport_client STATIC support/KolvexDriverClient.cpp support/KolvexDriverClient.h)
_kolvex_common(kolvex_testsupport_client NO_UNITY)
target_link_libraries(kolvex_testsupport_client PUBLIC Qt6::Core Qt6::Network)

# The program tests' fixture: the program binary with private folders.
add_library(kolvex_testsupport_program STATIC support/KolvexProgramTest.cpp support/KolvexProgramTest.h)
_kolvex_common(kolvex_testsupport_program NO_UNITY)
target_link_libraries(kolvex_testsupport_program PUBLIC kolvex_testsupport Kolvex::core)

# The driver in-process on windows of its own, over its socket.
kolvex_add_test(window_driver DIR tests/support WIDGETS LINK kolvex_testsupport_driver kolvex_testsupport_client)
add_dependencies(test_window_driver kolvex_window_driver)
target_compile_definitions(test_window_driver PRIVATE KOLVEX_WINDOW_DRIVER_PLUGIN="$<TARGET_FILE:kolvex_window_driver>")
