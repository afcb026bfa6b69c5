// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

#include <QPointer>
#include <QString>

#include "ui/kit/navigator.h"

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;

namespace kv {

class Globals;
class HowToPlayPopup;
class LoadSavePopup;
class SlidingPanels;

// The main menu: the hub every "main menu" action of the game leads back to. Making it ends
// whatever battle or story was held in memory. Its main panel (element `MainMenu`) holds the
// title, the column of five menu buttons and the version text; the card library is its one
// further sliding panel, the help pages and the save slot chooser its popups.
class MainMenu : public Screen {
    Q_OBJECT

  public:
    MainMenu(Globals& g, Navigator& navigator, QWidget* parent = nullptr);
    ~MainMenu() override;

    // The save slot chooser plugs in here: called with true for "NewGame" and false for
    // "LoadGame"; it selects its mode and shows itself. Unset, the two buttons do nothing.
    std::function<void(bool new_game)> open_save_slots;

    // The card library panel, filled with every catalogue card by whoever makes it. The menu
    // places it off to the left and hooks `back_button` to close it. Unset, "CardLibrary"
    // does nothing.
    void set_card_library(QWidget* library, QAbstractButton* back_button);
    // Makes the library (and calls set_card_library) the first time the player opens it, so
    // the menu itself opens faster. Unused once a library is set.
    std::function<void(MainMenu& menu)> make_card_library;
    QWidget* card_library() const { return card_library_; }

    // Every button of the menu column reports its name here ("NewGame", "HowToPlay",
    // "LoadGame", "CardLibrary", "Exit"); other names do nothing.
    void on_button_pressed(const QString& name);

    // Opens a further panel: the menu slides out to the right, the panel in to 0.
    void switch_to_tab(QWidget* panel);
    // Closes it again: the panel slides out to the left, the menu back to 0.
    void switch_to_main_menu(QWidget* panel);
    void on_card_library_back_pressed();

    SlidingPanels& panels() const { return *panels_; }
    QWidget* main_panel() const { return main_panel_; }
    HowToPlayPopup* how_to_play() const { return how_to_play_; }
    QLabel* version_label() const { return version_label_; }
    // The menu column's buttons, top to bottom.
    std::vector<QPushButton*> menu_buttons() const;

  private:
    // Type, pictures and spacing follow the window's size.
    void scale_with_window();

    Globals& g_;
    QWidget* main_panel_ = nullptr;
    SlidingPanels* panels_ = nullptr;
    QWidget* buttons_ = nullptr;
    QFrame* menu_card_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* tagline_ = nullptr;
    std::vector<QLabel*> mage_pictures_;
    QLabel* version_label_ = nullptr;
    QPushButton* settings_ = nullptr;
    HowToPlayPopup* how_to_play_ = nullptr;
    QPointer<QWidget> card_library_;
};

// Makes the main menu's save slot chooser and lets the menu's New Game and Load Game open it.
LoadSavePopup* attach_save_slot_chooser(MainMenu& menu, Globals& g);

}  // namespace kv
