# The card library panel and the deck editor inside it.
list(APPEND KV_UI_SOURCES
  library/card_library.cpp
  library/deck_editor_panel.cpp
)
