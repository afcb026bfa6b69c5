// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/core/record.h"

namespace kv {

class CardCatalogue;
class Globals;

// The story record: the campaign in play, as a typed value. This file and its source are the
// only place that knows how a save file spells it; everything else reads and writes fields.
//
// A counter that the game creates on its first use is optional: absent until then, and
// written to the file only once it is there. Everything else a save always holds.

// How often the party fought one enemy of the roster and how often it won.
struct EnemyStats {
    std::optional<int> battles_started;
    std::optional<int> victories;
};

// One mage of the story: the starting mage's record, changed by the shop, the deck editor,
// the rename and the counters of the battles.
struct MageRecord {
    std::string char_name;
    std::string description;
    std::string icon;  // picture file, relative to the images folder
    int hp_max = 0;
    int hp_current = 0;
    int ap_max = 0;
    int ap_current = 0;
    int speed = 0;
    std::vector<std::string> deck;  // card ids
    std::string mage_color;         // "blue_mage", "red_mage" or "yellow_mage"
    int gold = 0;
    int bp = 0;
    int rp = 0;
    int yp = 0;
    std::vector<std::string> sideboard;  // card ids
    std::optional<int> total_deaths;
    std::optional<int> total_damage_taken;
    std::optional<int> total_damage_dealt;
    std::optional<int> total_damage_prevented;
    std::optional<int> total_bonus_actions;  // from the mage's first bonus action
};

bool operator==(const MageRecord& a, const MageRecord& b);
inline bool operator!=(const MageRecord& a, const MageRecord& b) {
    return !(a == b);
}

class StoryRecord {
  public:
    // No story in play. A story is made by create_story_record or read from a slot file.
    StoryRecord() = default;
    // A parsed file becomes a story only through read_slot_record, which checks it.
    StoryRecord(const Record&) = delete;
    StoryRecord& operator=(const Record&) = delete;
    StoryRecord(const StoryRecord&) = default;
    StoryRecord(StoryRecord&&) = default;
    StoryRecord& operator=(const StoryRecord&) = default;
    StoryRecord& operator=(StoryRecord&&) = default;

    bool empty() const { return !in_play_; }

    // The mages in the order the record lists them: blue, red, yellow.
    std::array<MageRecord, 3> mages;
    // The mage of a colour ("blue_mage" ...), or nullptr for another text.
    MageRecord* mage(std::string_view mage_color);
    const MageRecord* mage(std::string_view mage_color) const;

    // Ladder index of the next enemy to beat; every one below it has been beaten, and it
    // stands just past the ladder once all are.
    int next_enemy_index = 0;

    std::optional<int> total_wins;
    std::optional<int> battles_started;
    std::optional<int> total_damage_dealt_all_mages;
    std::optional<int> total_undos;
    std::optional<int> total_cards_played;
    std::optional<int> total_add_mana_played;
    std::optional<int> total_basic_attack_played;

    // By enemy name, in the order of the first battle against each; absent before any.
    std::optional<std::vector<std::pair<std::string, EnemyStats>>> enemy_stats;
    // The stats of an enemy, made with both counters at 0 when the record has none yet.
    EnemyStats& stats_of(const std::string& enemy_name);

    // Set by every save.
    std::optional<long long> last_save_timestamp;
    std::optional<std::string> game_version;

    friend bool operator==(const StoryRecord& a, const StoryRecord& b);
    friend bool operator!=(const StoryRecord& a, const StoryRecord& b) { return !(a == b); }

  private:
    friend StoryRecord new_story_record(const Globals& g);
    friend void to_json(Record& json, const StoryRecord& story);
    friend void from_json(const Record& json, StoryRecord& story);

    bool in_play_ = false;
    // A story saved before its first battle holds the enemy stats after the time of that
    // save, and a save keeps them there.
    bool stats_after_save_time_ = false;
};

// The campaign counters by meaning, so a rule names the one it raises.
enum class CampaignCounter {
    total_wins,
    battles_started,
    total_damage_dealt_all_mages,
    total_undos,
    total_cards_played,
    total_add_mana_played,
    total_basic_attack_played,
};
std::optional<int>& counter(StoryRecord& story, CampaignCounter which);
const std::optional<int>& counter(const StoryRecord& story, CampaignCounter which);

// A new campaign: the three starting mages under the names typed for the new game, the
// ladder at its start and every campaign counter at 0.
StoryRecord new_story_record(const Globals& g);
// Fills the empty story record with a new campaign. Stays in memory; nothing is written until
// the first save.
void create_story_record(Globals& g);

// A counter created on its first use: raised by `amount`, or created with it when absent.
// Counters and amounts stay within kLargestWholeNumber either way.
void raise(std::optional<int>& counter, int amount);
// Lowers a counter by one, only when it is present.
void lower_if_present(std::optional<int>& counter);
// Adds to a number the record always holds (gold, hit points), within kLargestWholeNumber.
void add_within_range(int& value, int amount);

// A mage's entry as a save file holds it.
void to_json(Record& json, const MageRecord& mage);
// The typed record is read through its fields, never by key.
int get_int(const StoryRecord&, std::string_view) = delete;
int get_int(const MageRecord&, std::string_view) = delete;

// The record as a save file holds it, field by field in the order the game has always
// written them. An empty record is an empty object.
void to_json(Record& json, const StoryRecord& story);
// Takes a parsed story, whole numbers written as 3.0 already made whole. Throws
// DamagedRecord, naming the first key of a wrong kind, missing or out of range.
void from_json(const Record& json, StoryRecord& story);

// The compact text a save writes.
std::string save_file_text(const StoryRecord& story);
// The text of a free slot's file.
std::string free_slot_text();

// What a parsed slot file holds: a free slot, a story, or why it is neither.
struct SlotRecord {
    bool free = false;
    StoryRecord story;
    std::optional<std::string> problem;
};
// Numbers written as 3.0 read as 3. A story's cards must be in the catalogue, and its next
// enemy at most `ladder_length`, the index past the ladder's last enemy once all are beaten.
SlotRecord read_slot_record(Record json, const CardCatalogue& cards, std::size_t ladder_length);

}  // namespace kv
