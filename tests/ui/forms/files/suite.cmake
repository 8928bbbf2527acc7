# The file, archive, regular-expression, process and mail helpers without widgets.
kolvex_add_test(ui_files DIR tests/ui/forms/files LINK Kolvex::ui_files kolvex_testsupport_messages)
# A small program the process tests start: writes its arguments to a file.
add_executable(kolvex_test_args_helper ${CMAKE_CURRENT_LIST_DIR}/support/args_helper.cpp)
target_compile_options(kolvex_test_args_helper PRIVATE ${KOLVEX_WARNINGS})
add_dependencies(test_ui_files kolvex_test_args_helper)
target_compile_definitions(test_ui_files PRIVATE
  KOLVEX_ARGS_HELPER="$<TARGET_FILE:kolvex_test_args_helper>")
# The archive tests build their fixtures (hostile archives among them) with libzip directly.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(test_ui_files PRIVATE PkgConfig::LIBZIP)
