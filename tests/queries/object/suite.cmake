# Object queries: the condition tree and its WHERE texts, the query parts, their class streams
# and the library's start, with a small single-query class of the tests under the single
# query's id and the recording tree-view handler of the object model's tests.
kolvex_add_test(queries_object DIR tests/queries/object LINK Kolvex::queries_object kolvex_testsupport_messages)
target_sources(test_queries_object PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp)
