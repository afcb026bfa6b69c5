# The shop's transactions and the statistics text.
list(APPEND KV_RULES_SOURCES story/shop.cpp story/statistics.cpp)
