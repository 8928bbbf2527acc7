# The measurement editor's model classes that the object manager fills, and the laboratory
# imports' readers.
kolvex_add_test(lab DIR tests/lab EXCLUDE frames LINK Kolvex::lab Kolvex::config kolvex_testsupport_messages)
