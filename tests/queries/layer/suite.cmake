# Layer queries: the conditions with their evaluation on coded layer values, validation, the
# delete refusal, the editing aids; the layer definitions with their result formula, the rules
# the engine applies, validation and the delete refusal; the packets and sequences with their
# rules; the layer query with its file in every version, its checks, listings and temporary
# operations; the class streams of the parts, and the library's start. Over a small petrography
# dictionary with a code tree, a test layer query and the dictionary fixture of the dictionary
# tests. The records of an execution are written to the databases of the project-database tests,
# whose fixture registers the object query (hence the object queries, for the tests only). The
# classification runs and the operations on classified layers go over an object type built in
# code with the customer-object fixture; the layer descriptions (linked for the tests only) take
# the results of a classification through their record tags.
kolvex_add_test(queries_layer DIR tests/queries/layer LINK Kolvex::queries_layer Kolvex::queries_object
                Kolvex::layers kolvex_testsupport_messages)
target_sources(test_queries_layer PRIVATE ${CMAKE_SOURCE_DIR}/tests/dictionaries/Dictionaries_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/model/TK_KolvexPresentation_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/config/ObjectTypes_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Connection_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/connection/KDO_Database_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/db/project/PJ_TC_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/projects/CustomerObject_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/core/legacy/KL3_Old_fixture.cpp)
