# The services the program installs at start, with the table layer's record fixture.
kolvex_add_test(app DIR tests/app LINK Kolvex::app_services kolvex_testsupport_messages)
target_sources(test_app PRIVATE
               ${CMAKE_SOURCE_DIR}/tests/tables/Tables_fixture.cpp
               ${CMAKE_SOURCE_DIR}/tests/tables/Records_fixture.cpp)
