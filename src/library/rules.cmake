# The card library's rules: the deck editor and the all-cards filters.
list(APPEND KV_RULES_SOURCES
  library/card_filters.cpp
  library/deck_editor.cpp
)
