# Widget tests of the shop panel and the statistics popup.
list(APPEND KV_UI_TEST_SOURCES
  story/shop_panel_test.cpp
  story/statistics_popup_test.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/town.cmake OPTIONAL)
