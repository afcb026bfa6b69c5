// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/kit/popup_card.h"

class QPushButton;

namespace kv {

class Globals;

// The moment the last rung of the ladder falls: over the town, the story's counts in a
// summary and word that the story goes on, every rung open to be fought again. Shown once,
// by the town the victory returns to.
class StoryEnding : public PopupCard {
    Q_OBJECT

  public:
    StoryEnding(const Globals& g, QWidget* holder);

    // Fills the summary from the story record as it stands, and shows it.
    void show_ending();
    QPushButton* onwards_button() const { return onwards_; }

  private:
    const Globals& g_;
    QPushButton* onwards_ = nullptr;
};

}  // namespace kv
