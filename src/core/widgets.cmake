# The card view, the character panels and the views every screen shares.
list(APPEND KV_UI_SOURCES
  core/card_view.cpp
  core/character_panel.cpp
  core/elided_label.cpp
  core/pictures.cpp
  core/rich_text_view.cpp
)
