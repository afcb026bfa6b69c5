// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/record.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rules/core/story_record.h"

namespace kv {
namespace {

TEST(Record, CountersAreCreatedWhenRaisedAndLoweredOnlyWhenPresent) {
    std::optional<int> undos;
    std::optional<int> damage;
    std::optional<int> bonus_actions;
    raise(undos, 1);
    raise(undos, 1);
    raise(damage, 7);
    lower_if_present(bonus_actions);
    lower_if_present(undos);
    EXPECT_EQ(undos, 1);
    EXPECT_EQ(damage, 7);
    EXPECT_FALSE(bonus_actions.has_value());
    const Record r = Record::parse(R"({"damage":7})");
    EXPECT_EQ(get_int(r, "damage"), 7);
    EXPECT_EQ(get_int(r, "absent"), 0);
}

// A save holding a number past the largest is damaged, so the game's own sums stop there:
// otherwise a story it accepted would save as a file it refuses.
TEST(Record, CountersStopAtTheLargestNumberASaveHolds) {
    constexpr int top = kLargestWholeNumber;
    struct Case {
        std::optional<int> before;  // nothing: the counter is absent
        int change;                 // 0: lowered by one
        int after;
    };
    const Case cases[] = {
        {top - 5, 100, top}, {top, 1, top},           {std::nullopt, top, top},
        {-top, -7, -top},    {-top, 0, -top},         {top - 5, 5, top},
        {0, 0, -1},          {top, -top - top, -top},
    };
    for (const Case& c : cases) {
        std::optional<int> n = c.before;
        if (c.change == 0) {
            lower_if_present(n);
        } else {
            raise(n, c.change);
        }
        EXPECT_EQ(n, c.after) << (c.before ? std::to_string(*c.before) : "absent") << " "
                              << c.change;
        if (c.before && c.change != 0) {
            int always_there = *c.before;
            add_within_range(always_there, c.change);
            EXPECT_EQ(always_there, c.after) << *c.before << " " << c.change;
        }
    }
}

TEST(Record, WholeNumbersReadAsFloatsBecomeWholeOnceEverywhere) {
    Record r = Record::parse(
        R"({"next_enemy_index":3.0,"mage":{"gold":12.0,"deck":["a"]},"list":[1.0,2.5],"n":-4.0})");
    normalize_whole_numbers(r);
    EXPECT_TRUE(r["next_enemy_index"].is_number_integer());
    EXPECT_EQ(r["next_enemy_index"], 3);
    EXPECT_TRUE(r["mage"]["gold"].is_number_integer());
    EXPECT_TRUE(r["list"][0].is_number_integer());
    EXPECT_TRUE(r["list"][1].is_number_float()) << "a fraction is left for the checks to refuse";
    EXPECT_EQ(r["n"], -4);
    EXPECT_EQ(r.dump(),
              R"({"next_enemy_index":3,"mage":{"gold":12,"deck":["a"]},"list":[1,2.5],"n":-4})");
}

}  // namespace
}  // namespace kv
