kolvex_add_fuzzer(dictionary_registration SOURCES "${CMAKE_CURRENT_LIST_DIR}/dictionary_registration_fuzz.cpp"
                  LINK Kolvex::dictionaries Kolvex::core CORPUS fuzz/corpus/dictionary_registration)
