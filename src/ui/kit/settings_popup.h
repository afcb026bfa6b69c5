// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/kit/popup_card.h"
#include "ui/kit/settings.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace kv {

class Screen;

// The player's settings (`SettingsPopup`): the enemy's pace, reduced motion, the sound's volume
// and mute, and whether the chance to win is shown. Every change is kept at once (Settings) and
// takes effect at once; a change made elsewhere while it is open (the mute key) shows in it
// too. It dims its holder and takes the input while shown; Escape and Close close it.
class SettingsPopup : public PopupCard {
    Q_OBJECT

  public:
    explicit SettingsPopup(QWidget* holder);

    // Shows the popup above the holder's other children, the focus on the pace chosen.
    void show_popup();

    QRadioButton* pace_button(EnemyPace pace) const;
    QCheckBox* reduced_motion_box() const { return reduced_motion_; }
    QSlider* volume_slider() const { return volume_; }
    QCheckBox* mute_box() const { return mute_; }
    QCheckBox* show_odds_box() const { return show_odds_; }
    QPushButton* close_button() const { return close_; }

  private:
    // Sets every control from the preferences held now, telling no one.
    void show_preferences();
    void keep(const Preferences& preferences);

    QRadioButton* pace_[3] = {};
    QLabel* pace_hint_ = nullptr;
    QCheckBox* reduced_motion_ = nullptr;
    QSlider* volume_ = nullptr;
    QLabel* volume_value_ = nullptr;
    QCheckBox* mute_ = nullptr;
    QCheckBox* show_odds_ = nullptr;
    QPushButton* close_ = nullptr;
};

// A screen's Settings button (element `Settings`, made on `parent`), and the key Ctrl+, on the
// screen while no popup or dialog lies on top of it: both open the screen's settings popup,
// made the first time it is asked for.
QPushButton* add_settings_button(Screen& screen, QWidget* parent);

// The screen's settings popup; null until it was first opened.
SettingsPopup* settings_popup_of(const QWidget& screen);

// The mute key, F8, anywhere in `window` and whatever lies on top: sound off, or on again.
// It is no battle key, so the battle's held keys never see it.
void add_mute_key(QWidget& window);

}  // namespace kv
