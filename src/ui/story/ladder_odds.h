// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include <QObject>

namespace kv {

class EnemyLadder;
class Globals;
class LadderButton;
class OddsEstimate;
class SlicedRun;

// The chance to win against the ladder's next foe with the party as the story record holds
// it now, written on that foe's rung while the player wants the odds shown, so the player can
// judge whether to shop first. Estimated a slice at a time, and afresh whenever the party has
// changed (a purchase, an upgrade, a deck edit).
class LadderOdds : public QObject {
    Q_OBJECT

  public:
    LadderOdds(const Globals& g, EnemyLadder& ladder);
    ~LadderOdds() override;

    // Estimates again if the party is not the one estimated last.
    void party_maybe_changed();
    bool estimating() const;
    // The rung of the foe to beat next, or null once the whole ladder is beaten.
    LadderButton* next_rung() const;

  private:
    void follow_settings();
    void start();

    const Globals& g_;
    EnemyLadder& ladder_;
    SlicedRun* run_ = nullptr;
    std::unique_ptr<OddsEstimate> estimate_;
    std::string party_;  // the party estimated last, as its records' text
    bool wanted_ = false;
};

}  // namespace kv
