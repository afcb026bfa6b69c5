# The shop's transactions and the statistics text.
kv_add_test(story_tests
  story/shop_test.cpp
  story/statistics_test.cpp
)
