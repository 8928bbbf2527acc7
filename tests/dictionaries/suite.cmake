# Dictionaries and codes.
kolvex_add_test(dictionaries DIR tests/dictionaries LINK Kolvex::dictionaries kolvex_testsupport_messages)
