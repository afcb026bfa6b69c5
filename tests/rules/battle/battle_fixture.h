// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/battle/battle_engine.h"
#include "rules/battle/battle_listener.h"
#include "rules/core/story_record.h"
#include "support/world.h"

namespace kv::testing {

// Counts what the engine told the screen.
struct RecordingListener : BattleListener {
    void card_played(Character& player, const Card& card) override {
        played.push_back(player.char_name + ": " + card.card_id);
    }
    void character_damaged(Character& c) override { damaged.push_back(c.char_name); }
    void enemy_card_changed(const Card* card) override {
        shown.push_back(card ? card->card_id : std::string());
    }
    void menu_popup_changed() override { ++popup_changes; }
    void turn_began(Character& c) override { turns.push_back(c.char_name); }
    void refreshed() override { ++refreshes; }
    void mana_changed() override { ++mana_updates; }
    void enemy_pause_started() override { ++pauses; }

    std::vector<std::string> played;
    std::vector<std::string> damaged;
    std::vector<std::string> shown;
    std::vector<std::string> turns;
    int popup_changes = 0;
    int refreshes = 0;
    int mana_updates = 0;
    int pauses = 0;
};

// A story battle whose decks the test chooses. The mages are Blue (speed 9), Red (7) and
// Yellow (5); the enemy "Dummy" is slower unless the test says otherwise.
class BattleTest : public ::testing::Test {
  protected:
    BattleTest() {
        create_story_record(w.g);
        w.g.story_mode_active = true;
        set_deck("blue_mage", std::vector<std::string>(20, "add_2_blue"));
        set_deck("red_mage", std::vector<std::string>(20, "add_2_red"));
        set_deck("yellow_mage", std::vector<std::string>(20, "add_2_yellow"));
        set_enemy(std::vector<std::string>(12, "add_1_green"));
    }

    StoryRecord& story() { return w.g.story_mode_details; }
    void set_deck(const char* mage_color, std::vector<std::string> ids) {
        story().mage(mage_color)->deck = std::move(ids);
    }
    void set_enemy(std::vector<std::string> deck, int speed = 3, int hp = 50) {
        enemy_record = {{"char_name", "Dummy"},
                        {"description", "a target"},
                        {"icon", "enemies/tesk-enemy wolf.png"},
                        {"hp_max", hp},
                        {"hp_current", hp},
                        {"ap_max", 4},
                        {"ap_current", 4},
                        {"speed", speed},
                        {"gold", 7},
                        {"deck", std::move(deck)}};
        w.g.chosen_enemy = &enemy_record;
    }
    void start() { engine.start(); }

    Character& mage(const std::string& mage_color) {
        for (auto& m : w.g.party) {
            if (m->mage_color == mage_color)
                return *m;
        }
        throw std::out_of_range(mage_color);
    }
    Character& enemy() { return engine.enemy(); }
    Character& active() { return *engine.active(); }

    // Puts the named cards at the front of a character's draw pile, in this order.
    static void stack_draw(Character& c, const std::vector<std::string>& ids) {
        std::vector<Card*> front;
        for (const std::string& id : ids) {
            auto it = std::find_if(c.pile_draw.begin(), c.pile_draw.end(),
                                   [&](Card* card) { return card->card_id == id; });
            if (it == c.pile_draw.end())
                throw std::out_of_range(id);
            front.push_back(*it);
            c.pile_draw.erase(it);
        }
        c.pile_draw.insert(c.pile_draw.begin(), front.begin(), front.end());
    }

    // Plays out the mages' turns with bonus actions until the enemy's turn begins.
    void pass_mage_turns() {
        while (active().is_mage()) {
            while (active().ap_current > 0)
                ASSERT_TRUE(engine.bonus_action(ManaColor::red));
            ASSERT_TRUE(engine.press_end_turn());
        }
    }
    void finish_enemy_turn() {
        while (engine.enemy_pass_pending())
            engine.continue_enemy_turn();
    }

    // The log from `mark` on.
    std::string log_since(std::size_t mark) const { return w.g.status_text.substr(mark); }

    World w;
    Record enemy_record;
    RecordingListener events;
    BattleEngine engine{w.g, &events};
};

}  // namespace kv::testing
