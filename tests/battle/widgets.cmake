# Widget tests of the battle screen.
list(APPEND KV_UI_TEST_SOURCES
  battle/battle_screen_test.cpp
)
