// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/story/ladder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world.h"

namespace kv {
namespace {

using testing::World;

struct LadderCase {
    int next_enemy_index;
    std::vector<RungStanding> shown;  // by ladder index, from the first rung
    int beaten;
    const char* next_enemy;  // nullptr once the whole ladder is beaten
};

void PrintTo(const LadderCase& c, std::ostream* out) {
    *out << "next enemy " << c.next_enemy_index;
}

class Ladder : public ::testing::TestWithParam<LadderCase> {
  protected:
    Ladder() {
        create_story_record(w.g);
        w.g.story_mode_details.next_enemy_index = GetParam().next_enemy_index;
    }
    World w;
};

constexpr RungStanding B = RungStanding::beaten;
constexpr RungStanding N = RungStanding::next;
constexpr RungStanding L = RungStanding::locked;

// The town lists what is beaten, the next fight and one locked rung after it; beaten and next
// rungs are open.
TEST_P(Ladder, ShowsTheBeatenRungsTheNextAndOneLocked) {
    const std::vector<Rung> rungs = ladder_rungs(w.g.story_mode_details, w.g.characters);
    ASSERT_EQ(rungs.size(), GetParam().shown.size());
    for (std::size_t i = 0; i < rungs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rungs[i].index, static_cast<int>(i));
        EXPECT_EQ(rungs[i].enemy_name, w.g.characters.story_mode_enemies[i]);
        EXPECT_EQ(rungs[i].standing, GetParam().shown[i]);
        EXPECT_EQ(rungs[i].open(), GetParam().shown[i] != L);
    }
    EXPECT_EQ(rungs_beaten(w.g.story_mode_details, w.g.characters), GetParam().beaten);
    const std::optional<std::string> next =
        next_ladder_enemy(w.g.story_mode_details, w.g.characters);
    if (GetParam().next_enemy == nullptr) {
        EXPECT_FALSE(next);
    } else {
        EXPECT_EQ(next, GetParam().next_enemy);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StoryLadder, Ladder,
    ::testing::Values(LadderCase{0, {N, L}, 0, "Red Bat"},
                      LadderCase{4, {B, B, B, B, N, L}, 4, "Dwarf"},
                      LadderCase{9, {B, B, B, B, B, B, B, B, B, N}, 9, "Skull Wizard"},
                      LadderCase{10, {B, B, B, B, B, B, B, B, B, B}, 10, nullptr}),
    [](const auto& p) { return "Next" + std::to_string(p.param.next_enemy_index); });

TEST(PartyGold, IsTheThreeMagesGoldTogetherEvenAtTheLargestASaveHolds) {
    World w;
    create_story_record(w.g);
    StoryRecord& story = w.g.story_mode_details;
    EXPECT_EQ(party_gold(story), 30);
    story.mage("red_mage")->gold = 7;
    EXPECT_EQ(party_gold(story), 27);
    for (MageRecord& mage : story.mages)
        mage.gold = kLargestWholeNumber;
    EXPECT_EQ(party_gold(story), 3LL * kLargestWholeNumber) << "more than an int holds";
}

}  // namespace
}  // namespace kv
