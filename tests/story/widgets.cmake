# Widget tests of the town screen, the shop panel and the statistics popup.
list(APPEND KV_UI_TEST_SOURCES
  story/shop_panel_test.cpp
  story/statistics_popup_test.cpp
  story/town_screen_test.cpp
)
