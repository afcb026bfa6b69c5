# The card view, the character panels and the views every screen shares.
list(APPEND KV_UI_SOURCES
  core/background.cpp
  core/card_view.cpp
  core/character_panel.cpp
  core/picture_store.cpp
  core/pictures.cpp
  core/rich_text_view.cpp
)
