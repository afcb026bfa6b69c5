// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "rules/battle/advisor.h"
#include "rules/core/battle_journal.h"

namespace kv {

class CardCatalogue;

// How much of the chance to win an action gave away against the advisor's best action at
// that point. The thresholds, in points of the chance to win (0.01 a point), are chosen in
// docs/balance.md from the spread of losses that played battles show.
enum class Grade { best, good, inaccuracy, mistake, blunder };

inline constexpr double kGoodLoss = 0.03;        // up to: good
inline constexpr double kInaccuracyLoss = 0.08;  // up to: inaccuracy
inline constexpr double kMistakeLoss = 0.20;     // up to: mistake; beyond: blunder
// A loss this small is within the estimates' own spread: the action counts as the best.
inline constexpr double kBestLoss = 0.015;

Grade grade_for_loss(double loss);
// "best", "good", "inaccuracy", "mistake", "blunder"
const char* grade_name(Grade grade);

// One action of a mage, reviewed.
struct ReviewedAction {
    std::size_t action_index = 0;  // its place in the journal's actions
    int round = 0;                 // the round it was taken in
    std::string mage;              // the mage's name as the battle showed it
    std::string mage_color;        // "blue_mage", ...
    std::string action;            // the action, worded as the advisor words its hint
    double before = 0.0;           // the chance to win before it
    double after = 0.0;            // after it
    double best = 0.0;             // after the advisor's best action at that point
    std::string better;            // the advisor's best action, when it was another one
    Grade grade = Grade::best;
    double loss() const { return best > after ? best - after : 0.0; }
};

// One point of the chart: the chance to win at the start, after an action of a mage, or
// after a pass of the enemy.
struct ChartPoint {
    std::size_t step = 0;  // replay steps from the start: the position the chance is for
    double chance = 0.0;
    bool enemy = false;  // the point follows the enemy's passes
    int reviewed = -1;   // the index of its reviewed action, for a mage's action
};

struct MageAccuracy {
    std::string mage_color;
    std::string mage;
    int actions = 0;
    // The share of its actions graded best or good, from 0 to 100.
    double accuracy = 0.0;
};

struct Review {
    std::vector<ReviewedAction> actions;
    std::vector<ChartPoint> chart;
    std::vector<MageAccuracy> mages;  // blue, red, yellow
    double error = 0.0;               // the largest half-width of the estimates' 95% intervals
};

struct ReviewOptions {
    int search_rollouts = kHintRollouts;
    int odds_rollouts = kOddsRollouts;
    std::uint32_t seed = 0;
};

// The review of a battle from its journal, computed in slices: every estimate is made from
// what the player could see at that point (the advisor deals the unseen piles afresh), so
// the order of cards nobody had seen yet changes nothing. Nothing outside the review changes.
class BattleReview {
  public:
    BattleReview(const CardCatalogue& cards, BattleJournal journal, ReviewOptions options = {});
    ~BattleReview();
    BattleReview(const BattleReview&) = delete;
    BattleReview& operator=(const BattleReview&) = delete;

    // Runs up to `rollouts` more rollouts; gives finished().
    bool run_slice(int rollouts = kSliceRollouts);
    bool finished() const;
    // How far the review has come, from 0 to 1.
    double progress() const;
    // The review so far; whole once finished.
    const Review& review() const;
    // Why the journal could not be reviewed; empty otherwise.
    const std::string& problem() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The whole review at once.
Review review_battle(const CardCatalogue& cards, const BattleJournal& journal,
                     const ReviewOptions& options = {});

// The review as a text table: turn, mage, action, chance before and after, grade, better
// action; then each mage's accuracy.
std::string format_review(const Review& review);

}  // namespace kv
