kolvex_add_test(ui_coordinates DIR tests/ui/forms/coordinates LINK Kolvex::ui_coordinates)
# PROJ only cross-checks the Gauss-Krüger projection.
pkg_check_modules(PROJ REQUIRED IMPORTED_TARGET proj)
target_link_libraries(test_ui_coordinates PRIVATE PkgConfig::PROJ)
