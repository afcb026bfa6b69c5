# The town screen, its shop panel and its statistics popup.
list(APPEND KV_UI_SOURCES
  story/shop_panel.cpp
  story/statistics_popup.cpp
  story/town_screen.cpp
)
