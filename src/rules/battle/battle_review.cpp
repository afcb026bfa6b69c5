// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/battle_review.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "rules/battle/battle_engine.h"
#include "rules/battle/battle_replay.h"
#include "rules/battle/lookahead.h"
#include "rules/core/character.h"
#include "rules/core/globals.h"

namespace kv {

namespace {

std::optional<MageAction> as_mage_action(const JournalAction& action) {
    switch (action.kind) {
        case JournalAction::Kind::hand_card:
            return MageAction::hand_card(action.place);
        case JournalAction::Kind::bonus:
            return MageAction::bonus(action.color);
        case JournalAction::Kind::end_turn:
            return MageAction::end_turn();
        case JournalAction::Kind::undo:
            break;
    }
    return std::nullopt;
}

std::string describe_action(const JournalAction& action, const BattleEngine& engine) {
    if (auto mage_action = as_mage_action(action))
        return describe(*mage_action, engine);
    return engine.globals().wording.translate("HelpPages", "Undo");
}

}  // namespace

Grade grade_for_loss(double loss) {
    if (loss <= kBestLoss)
        return Grade::best;
    if (loss <= kGoodLoss)
        return Grade::good;
    if (loss <= kInaccuracyLoss)
        return Grade::inaccuracy;
    if (loss <= kMistakeLoss)
        return Grade::mistake;
    return Grade::blunder;
}

const char* grade_name(Grade grade) {
    switch (grade) {
        case Grade::best:
            return "best";
        case Grade::good:
            return "good";
        case Grade::inaccuracy:
            return "inaccuracy";
        case Grade::mistake:
            return "mistake";
        case Grade::blunder:
            break;
    }
    return "blunder";
}

struct BattleReview::Impl {
    enum class Phase { advance, odds_enemy, search, odds_before, odds_after, odds_best, done };

    Impl(const CardCatalogue& cards, BattleJournal journal, ReviewOptions opts)
        : replay(cards, std::move(journal)), options(opts) {
        problem = replay.problem();
        if (!problem.empty())
            phase = Phase::done;
    }

    BattleReplay replay;
    ReviewOptions options;
    Review review;
    std::string problem;
    Phase phase = Phase::advance;
    std::size_t steps = 0;
    std::optional<TurnSearch> search;
    std::optional<OddsEstimate> odds;       // before, then after
    std::optional<OddsEstimate> best_odds;  // after the advisor's best action
    std::optional<MageAction> best_action;
    ReviewedAction current;
    bool enemy_since_last = true;  // the start counts as a position the enemy left
    std::optional<double> last_after;

    void note_error(const Odds& o) { review.error = std::max(review.error, o.error); }

    // Runs the current estimate; gives the rollouts spent and whether it finished.
    static std::pair<int, bool> run(OddsEstimate& estimate, int budget) {
        const int before = estimate.odds().rollouts;
        const bool done = estimate.run_slice(budget);
        return {estimate.odds().rollouts - before, done};
    }

    void start_action() {
        const BattleEngine& engine = replay.engine();
        const JournalAction& action = *replay.next_action();
        current = {};
        current.action_index = replay.actions_taken();
        current.round = engine.rounds();
        if (const Character* mage = engine.active()) {
            current.mage = mage->shown_name(engine.globals());
            current.mage_color = mage->mage_color;
        }
        current.action = describe_action(action, engine);
        SearchOptions search_options;
        search_options.rollouts = options.search_rollouts;
        search_options.seed = options.seed;
        search.emplace(engine, search_options);
        phase = Phase::search;
    }

    OddsEstimate estimate(const BattleEngine& engine) const {
        OddsOptions odds_options;
        odds_options.rollouts = options.odds_rollouts;
        odds_options.seed = options.seed;
        return OddsEstimate(engine, odds_options);
    }

    // The best action's estimate on a copy, then the journal's action in the replay.
    void take_action() {
        const JournalAction& action = *replay.next_action();
        best_odds.reset();
        if (best_action && as_mage_action(action) != best_action) {
            LookaheadBattle copy(replay.engine());
            current.better = describe(*best_action, copy.engine());
            if (take_action_on(copy.engine(), *best_action))
                best_odds.emplace(estimate(copy.engine()));
            else
                current.better.clear();
        }
        if (!replay.step()) {
            problem = replay.problem();
            phase = Phase::done;
            return;
        }
        ++steps;
        odds.emplace(estimate(replay.engine()));
        phase = Phase::odds_after;
    }

    static bool take_action_on(BattleEngine& engine, const MageAction& action) {
        return kv::take_action(engine, action);
    }

    void finish_action() {
        if (!best_odds)
            current.best = current.after;
        current.grade = grade_for_loss(current.loss());
        ChartPoint point{steps, current.after, false, static_cast<int>(review.actions.size())};
        review.actions.push_back(current);
        review.chart.push_back(point);
        last_after = current.after;
        enemy_since_last = false;
        phase = Phase::advance;
    }

    void finish_review() {
        for (const char* mage_color : kMageColors) {
            MageAccuracy accuracy;
            accuracy.mage_color = mage_color;
            int good = 0;
            for (const ReviewedAction& action : review.actions) {
                if (action.mage_color != mage_color)
                    continue;
                accuracy.mage = action.mage;
                ++accuracy.actions;
                good += action.grade <= Grade::good ? 1 : 0;
            }
            accuracy.accuracy = accuracy.actions == 0 ? 0.0 : 100.0 * good / accuracy.actions;
            review.mages.push_back(accuracy);
        }
        const BattleEngine& engine = replay.engine();
        if (engine.is_over() && (review.chart.empty() || review.chart.back().step != steps))
            review.chart.push_back({steps, engine.enemy().is_fallen() ? 1.0 : 0.0, true, -1});
        phase = Phase::done;
    }

    bool run_slice(int budget) {
        while (phase != Phase::done && budget > 0) {
            switch (phase) {
                case Phase::advance:
                    if (replay.at_action()) {
                        start_action();
                    } else if (replay.step()) {
                        ++steps;
                        odds.emplace(estimate(replay.engine()));
                        phase = Phase::odds_enemy;
                    } else if (!replay.problem().empty()) {
                        problem = replay.problem();
                        phase = Phase::done;
                    } else {
                        finish_review();
                    }
                    break;
                case Phase::odds_enemy: {
                    auto [spent, done] = run(*odds, budget);
                    budget -= std::max(1, spent);
                    if (!done)
                        break;
                    note_error(odds->odds());
                    review.chart.push_back({steps, odds->odds().win_chance, true, -1});
                    // The next action starts from here, unless the enemy moves again.
                    last_after = odds->odds().win_chance;
                    enemy_since_last = false;
                    phase = Phase::advance;
                    break;
                }
                case Phase::search: {
                    const int before = search->advice().rollouts;
                    const bool done = search->run_slice(budget);
                    budget -= std::max(1, search->advice().rollouts - before);
                    if (!done)
                        break;
                    const Advice& advice = search->advice();
                    best_action.reset();
                    if (!advice.sequence.empty())
                        best_action = advice.sequence.front();
                    search.reset();
                    if (!enemy_since_last && last_after) {
                        current.before = *last_after;
                        take_action();
                    } else {
                        odds.emplace(estimate(replay.engine()));
                        phase = Phase::odds_before;
                    }
                    break;
                }
                case Phase::odds_before: {
                    auto [spent, done] = run(*odds, budget);
                    budget -= std::max(1, spent);
                    if (!done)
                        break;
                    current.before = odds->odds().win_chance;
                    note_error(odds->odds());
                    review.chart.push_back({steps, current.before, true, -1});
                    take_action();
                    break;
                }
                case Phase::odds_after: {
                    auto [spent, done] = run(*odds, budget);
                    budget -= std::max(1, spent);
                    if (!done)
                        break;
                    current.after = odds->odds().win_chance;
                    note_error(odds->odds());
                    if (best_odds)
                        phase = Phase::odds_best;
                    else
                        finish_action();
                    break;
                }
                case Phase::odds_best: {
                    auto [spent, done] = run(*best_odds, budget);
                    budget -= std::max(1, spent);
                    if (!done)
                        break;
                    current.best = best_odds->odds().win_chance;
                    note_error(best_odds->odds());
                    finish_action();
                    break;
                }
                case Phase::done:
                    break;
            }
        }
        return phase == Phase::done;
    }

    double progress() const {
        const std::size_t total = replay.journal().actions.size();
        if (phase == Phase::done || total == 0)
            return 1.0;
        return std::min(1.0,
                        static_cast<double>(review.actions.size()) / static_cast<double>(total));
    }
};

BattleReview::BattleReview(const CardCatalogue& cards, BattleJournal journal, ReviewOptions options)
    : impl_(std::make_unique<Impl>(cards, std::move(journal), options)) {}

BattleReview::~BattleReview() = default;

bool BattleReview::run_slice(int rollouts) {
    return impl_->run_slice(rollouts);
}
bool BattleReview::finished() const {
    return impl_->phase == Impl::Phase::done;
}
double BattleReview::progress() const {
    return impl_->progress();
}
const Review& BattleReview::review() const {
    return impl_->review;
}
const std::string& BattleReview::problem() const {
    return impl_->problem;
}

Review review_battle(const CardCatalogue& cards, const BattleJournal& journal,
                     const ReviewOptions& options) {
    BattleReview review(cards, journal, options);
    while (!review.run_slice(1 << 20)) {
    }
    return review.review();
}

std::string format_review(const Review& review) {
    std::string out;
    char line[512];
    std::snprintf(line, sizeof line, "%-5s %-16s %-22s %7s %7s  %-10s %s\n", "turn", "mage",
                  "action", "before", "after", "grade", "better");
    out += line;
    for (const ReviewedAction& a : review.actions) {
        std::snprintf(line, sizeof line, "%-5d %-16s %-22s %6.1f%% %6.1f%%  %-10s %s\n", a.round,
                      a.mage.c_str(), a.action.c_str(), 100.0 * a.before, 100.0 * a.after,
                      grade_name(a.grade), a.grade == Grade::best ? "" : a.better.c_str());
        out += line;
    }
    out += "\n";
    for (const MageAccuracy& m : review.mages) {
        std::snprintf(line, sizeof line, "%-16s accuracy %5.1f%% over %d actions\n",
                      m.mage.empty() ? m.mage_color.c_str() : m.mage.c_str(), m.accuracy,
                      m.actions);
        out += line;
    }
    std::snprintf(line, sizeof line, "chances good to about \xc2\xb1%.1f points\n",
                  100.0 * review.error);
    out += line;
    return out;
}

}  // namespace kv
