# The foundation-analysis link: unit systems, the analysis catalogue, the link configuration
# with its file and the start-up step with the interfaces it installs.
kolvex_add_test(foundation DIR tests/foundation LINK Kolvex::foundation kolvex_testsupport_messages)
