// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/calibration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace kv {

namespace {

// A point of a table: the mean rollout share of a band of positions, the share of those
// positions' battles the hint-following party won, and the half-width of that share's 95%
// interval (each battle counted once in a band).
struct CalibrationPoint {
    double rollouts;
    double won;
    double error;
};

// From the start of a battle against one roster enemy, the rollouts' share carried over by a
// shift of its log-odds; the error is that of the share those battles won.
struct EnemyShift {
    const char* enemy_name;
    double shift;
    double error;
};

// Made by scripts/calibrate.py from `kestrelvaine-sim --record` over hint-following battles
// (docs/balance.md). The ends are fixed: a position every rollout loses or wins is taken as
// lost or won. One table for each round: the later the round, the less of the battle the
// rollouts' plain play has left to lose.
constexpr CalibrationPoint kAfterTurn1[] = {
    {0.0000, 0.0000, 0.0000}, {0.0004, 0.0005, 0.0013}, {0.0353, 0.0845, 0.0733},
    {0.0783, 0.1881, 0.0481}, {0.1511, 0.3005, 0.0334}, {0.2476, 0.4253, 0.0363},
    {0.3490, 0.5327, 0.0371}, {0.4524, 0.6634, 0.0324}, {0.5521, 0.7639, 0.0282},
    {0.6516, 0.8539, 0.0235}, {0.7499, 0.8869, 0.0216}, {0.8479, 0.9276, 0.0204},
    {0.9253, 0.9585, 0.0290}, {0.9946, 0.9986, 0.0027}, {1.0000, 1.0000, 0.0000},
};
constexpr CalibrationPoint kAfterTurn2[] = {
    {0.0000, 0.0000, 0.0000}, {0.0006, 0.0023, 0.0019}, {0.0345, 0.0613, 0.0336},
    {0.0746, 0.1730, 0.0425}, {0.1490, 0.2685, 0.0371}, {0.2485, 0.4165, 0.0415},
    {0.3504, 0.5123, 0.0434}, {0.4494, 0.6014, 0.0441}, {0.5490, 0.6900, 0.0416},
    {0.6498, 0.8035, 0.0365}, {0.7534, 0.8529, 0.0300}, {0.8551, 0.9286, 0.0194},
    {0.9268, 0.9552, 0.0185}, {0.9654, 0.9910, 0.0113}, {0.9987, 0.9982, 0.0024},
    {1.0000, 1.0000, 0.0000},
};
constexpr CalibrationPoint kAfterTurn3[] = {
    {0.0000, 0.0000, 0.0000}, {0.0013, 0.0100, 0.0041}, {0.0500, 0.1088, 0.0215},
    {0.1480, 0.2153, 0.0389}, {0.2523, 0.3545, 0.0461}, {0.3480, 0.4052, 0.0526},
    {0.4481, 0.5443, 0.0542}, {0.5438, 0.6485, 0.0492}, {0.6524, 0.6997, 0.0536},
    {0.7541, 0.7799, 0.0440}, {0.8532, 0.8697, 0.0385}, {0.9291, 0.9082, 0.0397},
    {0.9653, 0.9511, 0.0434}, {0.9998, 0.9890, 0.0036}, {1.0000, 1.0000, 0.0000},
};
constexpr CalibrationPoint kBeforeTurn1[] = {
    {0.0000, 0.0000, 0.0000}, {0.0003, 0.0008, 0.0015}, {0.0358, 0.1600, 0.0575},
    {0.0770, 0.2360, 0.0414}, {0.1491, 0.3370, 0.0305}, {0.2484, 0.4717, 0.0324},
    {0.3500, 0.5960, 0.0317}, {0.4511, 0.7162, 0.0280}, {0.5515, 0.7877, 0.0252},
    {0.6506, 0.8677, 0.0219}, {0.7490, 0.8948, 0.0208}, {0.8483, 0.9376, 0.0196},
    {0.9260, 0.9649, 0.0264}, {0.9664, 0.9979, 0.0135}, {0.9979, 0.9989, 0.0029},
    {1.0000, 1.0000, 0.0000},
};
constexpr CalibrationPoint kBeforeTurn2[] = {
    {0.0000, 0.0000, 0.0000}, {0.0006, 0.0044, 0.0024}, {0.0340, 0.1221, 0.0365},
    {0.0739, 0.2129, 0.0390}, {0.1481, 0.3254, 0.0366}, {0.2485, 0.4324, 0.0401},
    {0.3511, 0.5685, 0.0414}, {0.4506, 0.6512, 0.0409}, {0.5495, 0.7264, 0.0384},
    {0.6492, 0.8396, 0.0319}, {0.7531, 0.8777, 0.0260}, {0.8544, 0.9354, 0.0179},
    {0.9266, 0.9645, 0.0169}, {0.9654, 0.9944, 0.0102}, {0.9987, 0.9984, 0.0024},
    {1.0000, 1.0000, 0.0000},
};
constexpr CalibrationPoint kBeforeTurn3[] = {
    {0.0000, 0.0000, 0.0000}, {0.0013, 0.0152, 0.0048}, {0.0326, 0.1630, 0.0321},
    {0.0729, 0.1638, 0.0373}, {0.1462, 0.2587, 0.0395}, {0.2507, 0.4041, 0.0446},
    {0.3485, 0.4584, 0.0505}, {0.4473, 0.5705, 0.0543}, {0.5442, 0.7023, 0.0465},
    {0.6495, 0.7339, 0.0496}, {0.7531, 0.7976, 0.0432}, {0.8528, 0.8869, 0.0347},
    {0.9276, 0.9235, 0.0376}, {0.9645, 0.9472, 0.0441}, {0.9998, 0.9896, 0.0035},
    {1.0000, 1.0000, 0.0000},
};
constexpr CalibrationPoint kBattleStart[] = {
    {0.0000, 0.0000, 0.0000}, {0.0004, 0.0015, 0.0018}, {0.0353, 0.2212, 0.0850},
    {0.0753, 0.3088, 0.0572}, {0.1487, 0.4056, 0.0409}, {0.2483, 0.5226, 0.0444},
    {0.3506, 0.6392, 0.0421}, {0.4486, 0.7278, 0.0383}, {0.5477, 0.7958, 0.0383},
    {0.6476, 0.9022, 0.0346}, {0.7492, 0.9185, 0.0352}, {0.8505, 0.9580, 0.0299},
    {0.9257, 0.9809, 0.0356}, {0.9669, 0.9947, 0.0243}, {0.9978, 0.9994, 0.0028},
    {1.0000, 1.0000, 0.0000},
};
constexpr EnemyShift kEnemyShifts[] = {
    {"Devil", 0.5686, 0.0053},  {"Dwarf", 0.8936, 0.0308},        {"Green Slime", 2.0837, 0.0192},
    {"Kobold", 1.1371, 0.0295}, {"Purple Slime", 1.7035, 0.0259}, {"Wolf", 1.8530, 0.0067},
};

struct Table {
    const CalibrationPoint* points;
    std::size_t size;
};

template <std::size_t N>
constexpr Table table(const CalibrationPoint (&points)[N]) {
    return {points, N};
}

ShownChance carry(Table t, double x, double x_error) {
    x = std::clamp(x, 0.0, 1.0);
    std::size_t hi = 1;
    while (hi + 1 < t.size && t.points[hi].rollouts < x) {
        ++hi;
    }
    const CalibrationPoint& a = t.points[hi - 1];
    const CalibrationPoint& b = t.points[hi];
    const double span = b.rollouts - a.rollouts;
    const double along = span > 0.0 ? std::clamp((x - a.rollouts) / span, 0.0, 1.0) : 0.0;
    const double slope = span > 0.0 ? (b.won - a.won) / span : 0.0;
    const double table_error = a.error + along * (b.error - a.error);
    return {a.won + along * (b.won - a.won), std::hypot(slope * x_error, table_error)};
}

ShownChance shift(const EnemyShift& e, double x, double x_error) {
    const double clamped = std::clamp(x, 1e-4, 1.0 - 1e-4);
    const double odds = std::log(clamped / (1.0 - clamped)) + e.shift;
    const double q = 1.0 / (1.0 + std::exp(-odds));
    const double slope = q * (1.0 - q) / (clamped * (1.0 - clamped));
    return {q, std::hypot(slope * x_error, e.error)};
}

}  // namespace

ShownChance hint_following_chance(double rollout_chance, double rollout_error,
                                  ChanceStanding standing, int round,
                                  const std::string& enemy_name) {
    if (rollout_error <= 0.0 && (rollout_chance <= 0.0 || rollout_chance >= 1.0)) {
        return {rollout_chance >= 1.0 ? 1.0 : 0.0, 0.0};  // the battle is decided
    }
    ShownChance shown;
    if (standing == ChanceStanding::battle_start) {
        const auto* known =
            std::find_if(std::begin(kEnemyShifts), std::end(kEnemyShifts),
                         [&enemy_name](const EnemyShift& e) { return enemy_name == e.enemy_name; });
        shown = known != std::end(kEnemyShifts)
                    ? shift(*known, rollout_chance, rollout_error)
                    : carry(table(kBattleStart), rollout_chance, rollout_error);
    } else {
        const bool after = standing == ChanceStanding::after_advised_turn;
        const Table by_round[3][2] = {{table(kAfterTurn1), table(kBeforeTurn1)},
                                      {table(kAfterTurn2), table(kBeforeTurn2)},
                                      {table(kAfterTurn3), table(kBeforeTurn3)}};
        const int row = std::clamp(round, 1, 3) - 1;
        shown = carry(by_round[row][after ? 0 : 1], rollout_chance, rollout_error);
    }
    shown.error = std::min(shown.error, 1.0);
    return shown;
}

}  // namespace kv
