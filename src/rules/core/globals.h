// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/core/mana.h"
#include "rules/core/record.h"
#include "rules/core/rng.h"
#include "rules/core/story_record.h"
#include "rules/core/wording.h"
#include "rules/data/card_catalogue.h"
#include "rules/data/character_catalogue.h"

namespace kv {

class Character;

// The program-wide state `g`: made once in main after the card catalogue and handed to every
// screen by reference. It holds what outlives a screen: the battle under way, the enemy
// chosen next, the story record and its slot, the mode flags and the fixed settings.
// Tests make their own, with their own seed and data folder.
class Globals {
  public:
    explicit Globals(const CardCatalogue& carddict, std::uint32_t seed = clock_seed());
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;

    const std::string game_version = "v1.3";

    // The battle state. The battle owns its characters through these lists; pre_battle_reset
    // lets go of them.
    std::vector<std::shared_ptr<Character>> party;    // red, blue, yellow
    std::vector<std::shared_ptr<Character>> enemies;  // the one enemy
    std::vector<std::shared_ptr<Character>> turn_order;
    int current_turn_index = 0;
    std::shared_ptr<Character> active_char;
    ManaPool mana;
    std::string status_text;
    std::vector<CompletedAction> current_turn_completed_actions;

    // The roster record of the enemy fought next; null until a screen picks one.
    const Record* chosen_enemy = nullptr;

    const CardCatalogue& cards;
    const CharacterCatalogue characters;

    bool story_mode_active = false;
    StoryRecord story_mode_details;  // empty: no story loaded
    bool in_battle = false;

    const std::array<std::string, 3> save_slots = {
        "kestrelvaine_save_0.json", "kestrelvaine_save_1.json", "kestrelvaine_save_2.json"};
    // The per-user data folder the slot files live in.
    std::filesystem::path data_dir;
    std::optional<int> chosen_save_slot_index;
    const int min_deck_size = 20;
    Record new_game_mage_names_entered = {{"blue_mage_name", "Blue Mage"},
                                          {"red_mage_name", "Red Mage"},
                                          {"yellow_mage_name", "Yellow Mage"}};

    Rng rng;
    // Where the game's console lines go: standard output in the game, a string in tests.
    // Write to it only through console_line.
    std::ostream* console;
    // How the texts written for the player read: English as written, or, in the game, in the
    // player's language. The console never goes through it.
    Wording wording;

    // Writes one console line (given without its line break) whole and flushes it, so that a
    // console redirected to a file or a pipe shows the line at once and keeps it if the game
    // is killed.
    void console_line(std::string_view line) const;

    std::filesystem::path save_slot_path(int index) const;

    void pre_battle_reset();
    // Fastest first. Equal speeds keep the order the list was built in.
    void sort_turn_order();
    static bool turn_order_speed_sort(const Character& a, const Character& b);
};

}  // namespace kv
