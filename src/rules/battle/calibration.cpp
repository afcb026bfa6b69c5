#include "rules/battle/calibration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace kv {

namespace {

// A point of a table: the mean rollout share of a band of positions, the share of those
// battles the hint-following party won, and the half-width of that share's 95% interval.
struct CalibrationPoint {
    double rollouts;
    double won;
    double error;
};

// Measured by `kestrelvaine-sim --record` (docs/balance.md). The ends are fixed: a position
// every rollout loses or wins is taken as lost or won.
constexpr CalibrationPoint kAfterTurn[] = {
    {0.0, 0.0, 0.0},
    {1.0, 1.0, 0.0},
};
constexpr CalibrationPoint kBeforeTurn[] = {
    {0.0, 0.0, 0.0},
    {1.0, 1.0, 0.0},
};

template <std::size_t N>
ShownChance carry(const CalibrationPoint (&table)[N], double x, double x_error) {
    x = std::clamp(x, 0.0, 1.0);
    std::size_t hi = 1;
    while (hi + 1 < N && table[hi].rollouts < x) {
        ++hi;
    }
    const CalibrationPoint& a = table[hi - 1];
    const CalibrationPoint& b = table[hi];
    const double span = b.rollouts - a.rollouts;
    const double t = span > 0.0 ? std::clamp((x - a.rollouts) / span, 0.0, 1.0) : 0.0;
    const double slope = span > 0.0 ? (b.won - a.won) / span : 0.0;
    ShownChance shown;
    shown.win_chance = a.won + t * (b.won - a.won);
    const double table_error = a.error + t * (b.error - a.error);
    shown.error = std::hypot(slope * x_error, table_error);
    return shown;
}

}  // namespace

ShownChance hint_following_chance(double rollout_chance, double rollout_error,
                                  ChanceStanding standing) {
    if (rollout_error <= 0.0 && (rollout_chance <= 0.0 || rollout_chance >= 1.0)) {
        return {rollout_chance >= 1.0 ? 1.0 : 0.0, 0.0};  // the battle is decided
    }
    ShownChance shown = standing == ChanceStanding::after_advised_turn
                            ? carry(kAfterTurn, rollout_chance, rollout_error)
                            : carry(kBeforeTurn, rollout_chance, rollout_error);
    shown.error = std::min(shown.error, 1.0);
    return shown;
}

}  // namespace kv
