// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/game_modes.h"

#include "rules/core/globals.h"
#include "rules/core/story_record.h"

namespace kv {

namespace {

// The keys of the typed names, in the order begin_new_story takes them.
constexpr const char* kMageNameKeys[] = {"blue_mage_name", "red_mage_name", "yellow_mage_name"};

// The next battle's enemy and whether the story takes part; false, with nothing changed,
// for a name that is not a roster enemy.
bool choose_enemy(Globals& g, const std::string& enemy_name, bool story) {
    const Record* enemy = g.characters.enemy_record(enemy_name);
    if (enemy == nullptr) {
        return false;
    }
    g.story_mode_active = story;
    g.chosen_enemy = enemy;
    return true;
}

}  // namespace

bool begin_single_fight(Globals& g, const std::string& enemy_name) {
    return choose_enemy(g, enemy_name, false);
}

bool begin_story_battle(Globals& g, const std::string& enemy_name) {
    if (!choose_enemy(g, enemy_name, true)) {
        return false;
    }
    StoryRecord& story = g.story_mode_details;
    raise(story.battles_started, 1);
    raise(story.stats_of(enemy_name).battles_started, 1);
    return true;
}

void begin_new_story(Globals& g, int slot, const std::array<std::string, 3>& mage_names) {
    g.chosen_save_slot_index = slot;
    for (std::size_t i = 0; i < mage_names.size(); ++i) {
        if (!mage_names[i].empty()) {
            g.new_game_mage_names_entered[kMageNameKeys[i]] = mage_names[i];
        }
    }
}

void choose_save_slot(Globals& g, int slot) {
    g.chosen_save_slot_index = slot;
}

void leave_battle(Globals& g) {
    g.in_battle = false;
}

void enter_town(Globals& g) {
    leave_battle(g);
    if (g.story_mode_details.empty()) {
        create_story_record(g);
    }
}

void leave_story(Globals& g) {
    g.pre_battle_reset();
    leave_battle(g);
    g.story_mode_details = StoryRecord();
}

}  // namespace kv
