// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/kit/popup_card.h"

class QPushButton;

namespace kv {

struct MenuPopup;

// The battle's popup on screen (element `MenuPopup`): the battle menu or the end-of-battle
// result, its buttons one under the other. It dims the battle beneath and keeps clicks from
// reaching it; what it shows comes from the engine, and its keys are the battle's own.
class MenuPopupView : public PopupCard {
    Q_OBJECT

  public:
    explicit MenuPopupView(QWidget* holder);

    void show_state(const MenuPopup& popup);

    QPushButton* return_to_town() const { return return_to_town_; }
    QPushButton* main_menu() const { return main_menu_; }
    QPushButton* quit() const { return quit_; }
    QPushButton* back_to_battle() const { return back_to_battle_; }
    QPushButton* help() const { return help_; }

  private:
    QPushButton* menu_button(const QString& name, const QString& caption);

    QPushButton* return_to_town_ = nullptr;
    QPushButton* main_menu_ = nullptr;
    QPushButton* quit_ = nullptr;
    QPushButton* back_to_battle_ = nullptr;
    QPushButton* help_ = nullptr;
};

}  // namespace kv
