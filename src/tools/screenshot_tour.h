// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tour of the game for the README's screenshots: a single fight won (a card refused on
// the way, the enemy's attack followed), the main menu with
// its help and card library, then a story begun, two battles of the ladder won, the shop,
// the deck editor, the statistics, a save and the save slot chooser.
#pragma once

#include <QString>

#include "tools/photographer.h"

namespace kv {

class BattleScreen;

namespace shots {

class ScreenshotTour : public Photographer {
  public:
    using Photographer::Photographer;

    void run() {
        single_fight();
        main_menu();
        story();
    }

  private:
    // --- the game's screens, in the order a player meets them --------------------------
    void single_fight();
    void main_menu();
    void story();

    // --- battles -------------------------------------------------------------------------
    BattleScreen& battle() const;
    bool active_is_mage() const;
    QWidget* active_mage_panel() const;
    void play_to_victory(const QString& enemy_shot);
    void take_mage_action();
    void refuse_a_card();
    void expect_popup_title(const QString& title, const char* what);
    void shoot_hint();
    // Lets the hint's search and the odds' estimate run to their ends.
    void wait_for_advisor();
};

}  // namespace shots
}  // namespace kv
