// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/battle_odds.h"

#include "rules/battle/advisor.h"
#include "ui/kit/odds_text.h"
#include "ui/kit/settings.h"
#include "ui/kit/sliced_run.h"

namespace kv {

BattleOdds::BattleOdds(const BattleEngine& engine, QWidget* parent)
    : QLabel(parent), engine_(engine) {
    setObjectName(QStringLiteral("ChanceToWin"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    run_ = new SlicedRun(this);
    setText(chance_to_win_text(std::nullopt));
    hide();
    connect(&Settings::current(), &Settings::changed, this, &BattleOdds::follow_settings);
    follow_settings();
}

BattleOdds::~BattleOdds() = default;

bool BattleOdds::estimating() const {
    return run_->running();
}

void BattleOdds::battle_changed() {
    if (wanted_) {
        start();
    }
}

void BattleOdds::follow_settings() {
    const bool wanted = Settings::current().get().show_odds;
    if (wanted == wanted_) {
        return;
    }
    wanted_ = wanted;
    setVisible(wanted);
    if (wanted) {
        setText(chance_to_win_text(std::nullopt));
        start();
    } else {
        run_->stop();
        estimate_.reset();
    }
}

void BattleOdds::start() {
    estimate_.reset();
    run_->start(
        look_ahead_slices(
            estimate_, [this] { return std::make_unique<OddsEstimate>(engine_); }, kSliceRollouts),
        [this](bool done) {
            if (done && estimate_ != nullptr) {
                setText(chance_to_win_text(estimate_->odds().win_chance));
                estimate_.reset();
            }
        });
}

}  // namespace kv
