# Widget tests of the card library and the deck editor.
list(APPEND KV_UI_TEST_SOURCES
  library/card_library_test.cpp
  library/deck_editor_panel_test.cpp
)
