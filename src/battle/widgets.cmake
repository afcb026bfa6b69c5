# The battle screen, its mana display and its popup.
list(APPEND KV_UI_SOURCES
  battle/battle_screen.cpp
  battle/mana_display.cpp
  battle/menu_popup_view.cpp
)
