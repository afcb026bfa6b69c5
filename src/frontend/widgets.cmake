# The front end's widgets: the window and its screen switching, sliding panels, the main menu,
# the save slot chooser, the single-fight screen and the help pages.
list(APPEND KV_UI_SOURCES
  frontend/app.cpp
  frontend/application.cpp
  frontend/confirm_dialog.cpp
  frontend/help_pages.cpp
  frontend/input_layers.cpp
  frontend/main_menu.cpp
  frontend/navigator.cpp
  frontend/popup_card.cpp
  frontend/save_slot_chooser.cpp
  frontend/scaler.cpp
  frontend/scripted_walk.cpp
  frontend/scrim.cpp
  frontend/single_fight_screen.cpp
  frontend/sliding_panels.cpp
  frontend/style.cpp
)
