# The shop panel and the statistics popup of the town.
list(APPEND KV_UI_SOURCES story/shop_panel.cpp story/statistics_popup.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/town.cmake OPTIONAL)
