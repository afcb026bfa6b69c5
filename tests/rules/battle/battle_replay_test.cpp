// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/battle/battle_replay.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rules/battle/advisor.h"
#include "rules/battle/battle_engine.h"
#include "rules/battle/simulation.h"
#include "rules/core/character.h"
#include "rules/core/game_modes.h"
#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv {
namespace {

using testing::World;

// The story as a save would write it, byte for byte; empty with no story in play.
std::string story_text(const Globals& g) {
    return g.story_mode_details.empty() ? std::string() : save_file_text(g.story_mode_details);
}

void write_pile(std::ostringstream& out, const char* name, const std::vector<Card*>& pile) {
    out << name << ':';
    for (const Card* card : pile)
        out << ' ' << card->card_id << (card->played_this_turn ? "*" : "");
    out << '\n';
}

// Everything a battle holds, the hidden order of every pile included, as text.
std::string battle_state(const BattleEngine& engine) {
    const Globals& g = engine.globals();
    std::ostringstream out;
    auto combatant = [&out](const Character& c) {
        out << c.char_name << " hp " << c.hp_current << '/' << c.hp_max << " ap " << c.ap_current
            << (c.fallen_look ? " fallen" : "") << '\n';
        write_pile(out, "deck", c.pile_deck);
        write_pile(out, "draw", c.pile_draw);
        write_pile(out, "hand", c.pile_hand);
        write_pile(out, "discard", c.pile_discard);
    };
    for (const auto& mage : g.party)
        combatant(*mage);
    for (const auto& enemy : g.enemies)
        combatant(*enemy);
    for (const auto& c : g.turn_order)
        out << c->char_name << ' ';
    out << "\nturn " << g.current_turn_index << " active "
        << (g.active_char ? g.active_char->char_name : "-") << " mana " << g.mana.blue << ' '
        << g.mana.red << ' ' << g.mana.yellow << '\n';
    for (const CompletedAction& done : g.current_turn_completed_actions)
        out << done.card_name << '/' << static_cast<int>(done.color) << ' ';
    const BattleControls& controls = engine.controls();
    out << "\ncontrols " << controls.end_turn << controls.undo << controls.bonus << " pending "
        << engine.enemy_pass_pending() << " over " << engine.is_over() << " rounds "
        << engine.rounds() << '\n'
        << g.status_text << '\n'
        << story_text(g) << '\n';
    return out.str();
}

// How the mages play a recorded battle: the simulator's greedy policy or the advisor's
// search, one action a step, and now and then an undo of the action just taken.
struct Player {
    bool search = false;
    Rng chance{0};

    bool act(BattleEngine& engine) {
        if (engine.controls().undo && chance.below(8) == 0)
            return engine.undo();
        if (!search)
            return greedy_mage_action(engine);
        SearchOptions options;
        options.rollouts = 40;
        options.seed = chance.below(1000);
        TurnSearch turn(engine, options);
        while (!turn.run_slice()) {
        }
        const Advice& advice = turn.advice();
        return !advice.sequence.empty() && take_action(engine, advice.sequence.front());
    }
};

struct Played {
    BattleJournal journal;
    std::vector<std::string> states;  // after the start, then after every step
    std::string final_record;
};

Played play(World& w, const std::string& enemy, bool story, Player& player) {
    if (story) {
        enter_town(w.g);
        EXPECT_TRUE(begin_story_battle(w.g, enemy));
    } else {
        EXPECT_TRUE(begin_single_fight(w.g, enemy));
    }
    Played played;
    BattleEngine engine(w.g);
    engine.set_journal(&played.journal);
    engine.start();
    played.states.push_back(battle_state(engine));
    for (int steps = 0; !engine.is_over() && steps < 5000; ++steps) {
        if (engine.enemy_pass_pending())
            engine.continue_enemy_turn();
        else if (!player.act(engine))
            break;
        played.states.push_back(battle_state(engine));
    }
    engine.return_to_town();
    played.final_record = story_text(w.g);
    return played;
}

TEST(BattleReplay, EveryStateOfAThousandBattlesComesBack) {
    World w(2027);
    std::vector<std::string> enemies;
    for (auto it = w.g.characters.possible_enemies.begin();
         it != w.g.characters.possible_enemies.end(); ++it)
        enemies.push_back(it.key());
    ASSERT_EQ(enemies.size(), 10u);
    Player player;
    int undone = 0;
    for (int battle = 0; battle < 1000; ++battle) {
        const std::string& enemy = enemies[static_cast<std::size_t>(battle) % enemies.size()];
        // In rounds of ten, one against each enemy: story and single fights alternate, the
        // other way round from one round to the next, and every twentieth round the mages
        // play by the search.
        const int round = battle / 10;
        const bool story = (battle + round) % 2 == 1;
        player.search = round % 20 == 3;
        SCOPED_TRACE("battle " + std::to_string(battle) + " against " + enemy +
                     (story ? ", story" : ", single fight") +
                     (player.search ? ", search" : ", greedy"));
        Played played = play(w, enemy, story, player);
        for (const JournalAction& action : played.journal.actions)
            undone += action.kind == JournalAction::Kind::undo ? 1 : 0;

        // The journal goes through its file form on the way, as the game stores it.
        JournalRead read = journal_from_text(journal_to_record(played.journal).dump());
        ASSERT_TRUE(read.journal) << read.problem;
        BattleReplay replay(w.cards, *read.journal);
        ASSERT_EQ(replay.problem(), "");
        ASSERT_EQ(battle_state(replay.engine()), played.states.front());
        for (std::size_t i = 1; i < played.states.size(); ++i) {
            ASSERT_TRUE(replay.step()) << replay.problem();
            ASSERT_EQ(battle_state(replay.engine()), played.states[i]) << "after step " << i;
        }
        EXPECT_FALSE(replay.step());
        EXPECT_TRUE(replay.finished());
        replay.engine().return_to_town();
        EXPECT_EQ(story_text(replay.globals()), played.final_record);
        leave_story(w.g);
    }
    EXPECT_GT(undone, 100);
}

// A journal whose actions no longer fit its battle, or whose start is not what the battle
// builds, is refused whole.
class BrokenJournal : public ::testing::TestWithParam<int> {};

TEST_P(BrokenJournal, IsNamedAndNotReplayed) {
    World w(7);
    ASSERT_TRUE(begin_single_fight(w.g, "Wolf"));
    Player player;
    BattleJournal journal;
    {
        BattleEngine engine(w.g);
        engine.set_journal(&journal);
        engine.start();
        while (!engine.is_over())
            engine.enemy_pass_pending() ? engine.continue_enemy_turn() : void(player.act(engine));
    }
    ASSERT_FALSE(replay_problem(w.cards, journal));
    ASSERT_GT(journal.actions.size(), 3u);
    switch (GetParam()) {
        case 0:  // another card than the one at that place
            for (JournalAction& action : journal.actions) {
                if (action.kind == JournalAction::Kind::hand_card) {
                    action.card_id = action.card_id == "add_2_red" ? "add_2_blue" : "add_2_red";
                    break;
                }
            }
            break;
        case 1:  // an action after the battle was over
            journal.actions.push_back(journal.actions.back());
            break;
        case 2:
            journal.generator = "not a generator";
            break;
        case 3:
            journal.game_version = "v0.9";
            break;
        case 4:
            journal.party["red_mage"]["hp_max"] = 999;
            break;
        case 5:
            journal.enemy["hp_max"] = 1;
            break;
    }
    auto problem = replay_problem(w.cards, journal);
    ASSERT_TRUE(problem);
    EXPECT_FALSE(problem->empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenJournal, ::testing::Range(0, 6));

// The list of past battles: newest first, each with its result, and a journal that cannot
// be played again named as damaged but kept.
TEST(BattleReplay, ListNamesEveryJournalNewestFirst) {
    World w(31);
    testing::TempFolder data;
    const auto folder = journal_folder(data.path());
    Player player;
    for (long long started_at : {100, 300, 200}) {
        Played played = play(w, "Wolf", false, player);
        played.journal.started_at = started_at;
        ASSERT_FALSE(write_journal(folder, journal_file_name(folder, started_at), played.journal));
    }
    BattleJournal astray = play(w, "Wolf", false, player).journal;
    astray.started_at = 250;
    astray.actions.insert(astray.actions.begin(), {JournalAction::Kind::undo, 0, {}, {}});
    ASSERT_FALSE(write_journal(folder, journal_file_name(folder, 250), astray));

    std::vector<JournalListing> list = list_journals(w.cards, folder);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].journal->started_at, 300);
    EXPECT_FALSE(list[1].journal);
    EXPECT_FALSE(list[1].problem.empty());
    EXPECT_EQ(list[2].journal->started_at, 200);
    EXPECT_EQ(list[3].journal->started_at, 100);
    for (const JournalListing& listing : list) {
        if (listing.journal) {
            EXPECT_TRUE(listing.over);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(list[1].path));
}

}  // namespace
}  // namespace kv
