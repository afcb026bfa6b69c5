// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/story/ladder_odds.h"

#include <optional>

#include "rules/battle/advisor.h"
#include "rules/core/globals.h"
#include "rules/data/character_catalogue.h"
#include "ui/kit/odds_text.h"
#include "ui/kit/settings.h"
#include "ui/kit/sliced_run.h"
#include "ui/story/enemy_ladder.h"
#include "ui/story/ladder_button.h"

namespace kv {

namespace {

std::string party_text(const Globals& g) {
    std::string text;
    for (const char* mage_color : kMageColors) {
        if (const MageRecord* entry = g.story_mode_details.mage(mage_color)) {
            text += Record(*entry).dump();
        }
        text += '\n';
    }
    return text;
}

}  // namespace

LadderOdds::LadderOdds(const Globals& g, EnemyLadder& ladder)
    : QObject(&ladder), g_(g), ladder_(ladder) {
    run_ = new SlicedRun(this);
    connect(&Settings::current(), &Settings::changed, this, &LadderOdds::follow_settings);
    follow_settings();
}

LadderOdds::~LadderOdds() = default;

bool LadderOdds::estimating() const {
    return run_->running();
}

LadderButton* LadderOdds::next_rung() const {
    for (LadderButton* button : ladder_.buttons()) {
        if (button->standing() == LadderStanding::next) {
            return button;
        }
    }
    return nullptr;
}

void LadderOdds::party_maybe_changed() {
    if (wanted_ && party_text(g_) != party_) {
        start();
    }
}

void LadderOdds::follow_settings() {
    const bool wanted = Settings::current().get().show_odds;
    if (wanted == wanted_) {
        return;
    }
    wanted_ = wanted;
    if (wanted) {
        start();
        return;
    }
    run_->stop();
    estimate_.reset();
    party_.clear();
    if (LadderButton* rung = next_rung()) {
        rung->set_odds_text({});
    }
}

void LadderOdds::start() {
    estimate_.reset();
    party_ = party_text(g_);
    LadderButton* rung = next_rung();
    if (rung == nullptr) {
        run_->stop();
        return;
    }
    rung->set_odds_text(chance_to_win_text(std::nullopt));
    const std::string enemy = rung->objectName().toStdString();
    auto make = [this, enemy]() -> std::unique_ptr<OddsEstimate> {
        std::optional<OddsEstimate> made = OddsEstimate::ladder(g_, enemy);
        return made ? std::make_unique<OddsEstimate>(std::move(*made)) : nullptr;
    };
    run_->start(look_ahead_slices(estimate_, make, kSliceRollouts), [this, rung](bool done) {
        if (!done) {
            return;
        }
        rung->set_odds_text(estimate_ != nullptr ? chance_to_win_text(estimate_->odds().win_chance)
                                                 : QString());
        estimate_.reset();
    });
}

}  // namespace kv
