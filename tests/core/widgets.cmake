# Widget tests of the card view, the character panels and the shared views.
list(APPEND KV_UI_TEST_SOURCES
  core/card_view_test.cpp
  core/character_panel_test.cpp
  core/pictures_test.cpp
  core/rich_text_view_test.cpp
)
