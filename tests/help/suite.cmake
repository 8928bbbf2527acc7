# The help topics without widgets: the generated topic table, the tree, titles, chapters, help
# links and the full-text search.
kolvex_add_test(help DIR tests/help EXCLUDE frames WIDGETS LINK Kolvex::help kolvex_testsupport_messages)
target_compile_definitions(test_help PRIVATE KOLVEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
