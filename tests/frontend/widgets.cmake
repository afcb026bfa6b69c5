# Widget tests of the front end: screen switching, sliding panels, help pages, main menu and
# the single-fight screen.
list(APPEND KV_UI_TEST_SOURCES
  frontend/app_test.cpp
  frontend/closing_test.cpp
  frontend/help_pages_test.cpp
  frontend/input_layers_test.cpp
  frontend/main_menu_test.cpp
  frontend/navigator_test.cpp
  frontend/popup_card_test.cpp
  frontend/save_slot_chooser_test.cpp
  frontend/single_fight_screen_test.cpp
  frontend/sliding_panels_test.cpp
  frontend/campaign_test.cpp
  frontend/accessibility_test.cpp
  frontend/typed_names_test.cpp
)
