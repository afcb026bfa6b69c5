// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/core/record.h"
#include "rules/core/story_record.h"

namespace kv {

// The fixed data every combatant is built from: starting decks, starting mage records,
// the enemy roster and the story ladder. A new story's mages are copies of the starting
// ones; an enemy's record is a JSON object of named fields.
struct CharacterCatalogue {
    CharacterCatalogue();

    std::vector<std::string> red_deck;
    std::vector<std::string> blue_deck;
    std::vector<std::string> yellow_deck;

    MageRecord default_blue_mage;
    MageRecord default_red_mage;
    MageRecord default_yellow_mage;

    // Enemy name -> enemy record, in roster order.
    Record possible_enemies;

    // Ladder index 0-9 -> enemy name. There is no entry past index 9.
    std::vector<std::string> story_mode_enemies;

    // The enemy at a ladder index, or nothing when the ladder has no such index.
    std::optional<std::string> ladder_enemy(long long index) const;
    // The ladder index of an enemy, or nothing when it is not on the ladder.
    std::optional<int> ladder_index(const std::string& enemy_name) const;
    // The roster record of an enemy, or nullptr.
    const Record* enemy_record(const std::string& enemy_name) const;
    // The starting record of "blue_mage", "red_mage" or "yellow_mage", or nullptr.
    const MageRecord* default_mage(const std::string& mage_color) const;
};

// The three mage keys of a story record, in the order records and panels list them.
inline const char* const kMageColors[] = {"blue_mage", "red_mage", "yellow_mage"};

}  // namespace kv
