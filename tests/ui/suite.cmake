# User-interface framework (the coordinates and the file-helper libraries have suites of their own).
kolvex_add_test(ui DIR tests/ui EXCLUDE forms/coordinates forms/files WIDGETS MAIN kolvex_testmain_ui LINK Kolvex::ui Kolvex::config kolvex_testsupport_ui kolvex_testsupport_messages)
# Qt Widgets runs no clean-ups while an exception unwinds through its mouse handling, so the
# exception-hook tests whose exception leaves a widget's event handler leak Qt's copies of the
# event. They run on their own without leak detection; the rest of the suite keeps it.
set_property(TEST ui APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-*UnwindingThroughQt*")
add_test(NAME ui_unwinding COMMAND test_ui --gtest_brief=1 --gtest_filter=*UnwindingThroughQt*)
set_tests_properties(ui_unwinding PROPERTIES LABELS unit
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0;KOLVEX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
# The theme icons of the image lists once more at device pixel ratio 2.
add_test(NAME ui_scaled COMMAND test_ui --gtest_brief=1
         --gtest_filter=ImageIconsTest.PixmapsHave*:ImageIconsTest.GlyphListsGive*)
set_tests_properties(ui_scaled PROPERTIES LABELS unit
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp;KOLVEX_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
