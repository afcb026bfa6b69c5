// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

class QLabel;

namespace kv {

class Globals;
class LadderTrack;
class Scaler;

// The story's progress under the party (`Journey`): the ladder so far as a row of pips, how
// many foes are beaten and the campaign's counts. It reads the story record and never
// changes it.
class JourneyPanel : public QFrame {
  public:
    // Its type and spacing follow the window through `scaler`.
    JourneyPanel(QWidget* parent, Scaler& scaler);

    QLabel* text() const { return text_; }

    // Shows the story record as it stands.
    void show_story(const Globals& g);

  private:
    QLabel* title_ = nullptr;
    LadderTrack* track_ = nullptr;
    QLabel* text_ = nullptr;
    QLabel* counts_ = nullptr;
};

}  // namespace kv
