# The program's reusable components: the unit-expression engine.
kolvex_add_test(components DIR tests/Components LINK Kolvex::components)
