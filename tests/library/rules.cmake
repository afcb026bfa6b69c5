# The card library's rules tests.
kv_add_test(library_tests
  library/card_filters_test.cpp
  library/deck_editor_test.cpp
)
