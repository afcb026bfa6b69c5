// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QLabel>

namespace kv {

class BattleEngine;
class OddsEstimate;
class SlicedRun;

// "Chance to win: NN %" beside the enemy, while the player wants the odds shown: an estimate
// of the battle as it stands, made a slice at a time and begun afresh whenever the battle
// changes. Until the new estimate is in, the last one stays on show. Hidden and idle while
// the odds are not wanted.
class BattleOdds : public QLabel {
    Q_OBJECT

  public:
    BattleOdds(const BattleEngine& engine, QWidget* parent);
    ~BattleOdds() override;

    // After any change of the battle (an action, a pass of the enemy, a new turn).
    void battle_changed();
    bool estimating() const;
    bool wanted() const { return wanted_; }

  private:
    void follow_settings();
    void start();

    const BattleEngine& engine_;
    SlicedRun* run_ = nullptr;
    std::unique_ptr<OddsEstimate> estimate_;
    bool wanted_ = false;
};

}  // namespace kv
