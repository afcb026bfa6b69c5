// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/story_record.h"

#include <algorithm>
#include <stdexcept>

#include "rules/core/globals.h"

namespace kv {

namespace {

// Save times are seconds since 1970; anything past the year 9999 is not a time.
constexpr long long kLatestTime = 253'402'300'799;

// A story file the game cannot use, and the reason the player is told.
class DamagedRecord : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void damaged(const std::string& why) {
    throw DamagedRecord(why);
}

// The keys of a save file.
constexpr const char* kEmpty = "empty";
constexpr const char* kNextEnemyIndex = "next_enemy_index";
constexpr const char* kEnemyStats = "enemy_stats";
constexpr const char* kLastSaveTimestamp = "last_save_timestamp";
constexpr const char* kGameVersion = "game_version";
constexpr const char* kBattlesStarted = "battles_started";
constexpr const char* kVictories = "victories";

// The campaign counters in the order the record holds them, which is CampaignCounter's.
constexpr const char* kCampaignCounterKeys[] = {
    "total_wins",         "battles_started",       "total_damage_dealt_all_mages", "total_undos",
    "total_cards_played", "total_add_mana_played", "total_basic_attack_played"};

constexpr std::optional<int> StoryRecord::*kCampaignCounterFields[] = {
    &StoryRecord::total_wins,
    &StoryRecord::battles_started,
    &StoryRecord::total_damage_dealt_all_mages,
    &StoryRecord::total_undos,
    &StoryRecord::total_cards_played,
    &StoryRecord::total_add_mana_played,
    &StoryRecord::total_basic_attack_played};

// The numbers of a mage entry that every save holds, in the entry's order around the deck.
struct MageNumber {
    const char* key;
    int MageRecord::*field;
};
constexpr MageNumber kMageNumbersBeforeDeck[] = {
    {"hp_max", &MageRecord::hp_max}, {"hp_current", &MageRecord::hp_current},
    {"ap_max", &MageRecord::ap_max}, {"ap_current", &MageRecord::ap_current},
    {"speed", &MageRecord::speed},
};
constexpr MageNumber kMageNumbersAfterColor[] = {
    {"gold", &MageRecord::gold},
    {"bp", &MageRecord::bp},
    {"rp", &MageRecord::rp},
    {"yp", &MageRecord::yp},
};

struct MageCounter {
    const char* key;
    std::optional<int> MageRecord::*field;
};
constexpr MageCounter kMageCounters[] = {
    {"total_deaths", &MageRecord::total_deaths},
    {"total_damage_taken", &MageRecord::total_damage_taken},
    {"total_damage_dealt", &MageRecord::total_damage_dealt},
    {"total_damage_prevented", &MageRecord::total_damage_prevented},
    {"total_bonus_actions", &MageRecord::total_bonus_actions},
};

constexpr const char* kCharName = "char_name";
constexpr const char* kDescription = "description";
constexpr const char* kIcon = "icon";
constexpr const char* kDeck = "deck";
constexpr const char* kMageColor = "mage_color";
constexpr const char* kSideboard = "sideboard";

int within_range(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, -kLargestWholeNumber, kLargestWholeNumber));
}

// The reading side: each check names the place it looks at, as the player is told it.

const Record* find(const Record& parent, const char* key, const std::string& where, bool required) {
    auto it = parent.find(key);
    if (it == parent.end()) {
        if (required)
            damaged(where + " has no \"" + key + "\"");
        return nullptr;
    }
    return &*it;
}

std::optional<long long> whole_number(const Record& parent, const char* key,
                                      const std::string& where, bool required,
                                      long long largest = kLargestWholeNumber) {
    const Record* value = find(parent, key, where, required);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_number_integer())
        damaged(where + " \"" + key + "\" is not a whole number");
    if (value->is_number_unsigned() && value->get<unsigned long long>() > 1ULL << 62)
        damaged(where + " \"" + key + "\" is out of range");
    const long long number = value->get<long long>();
    if (number > largest || number < -largest)
        damaged(where + " \"" + key + "\" is out of range");
    return number;
}

int required_int(const Record& parent, const char* key, const std::string& where) {
    return static_cast<int>(*whole_number(parent, key, where, true));
}

std::optional<int> counter_of(const Record& parent, const char* key, const std::string& where) {
    if (auto number = whole_number(parent, key, where, false))
        return static_cast<int>(*number);
    return std::nullopt;
}

std::optional<std::string> text(const Record& parent, const char* key, const std::string& where,
                                bool required) {
    const Record* value = find(parent, key, where, required);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_string())
        damaged(where + " \"" + key + "\" is not a text");
    return value->get<std::string>();
}

std::vector<std::string> card_list(const Record& mage, const char* key, const std::string& where,
                                   bool required) {
    std::vector<std::string> ids;
    const Record* list = find(mage, key, where, required);
    if (list == nullptr)
        return ids;
    if (!list->is_array())
        damaged(where + " \"" + key + "\" is not a list of cards");
    for (const Record& id : *list) {
        if (!id.is_string())
            damaged(where + " \"" + key + "\" holds something that is not a card id");
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

MageRecord read_mage(const Record& story, const char* mage_color) {
    const std::string where = std::string("\"") + mage_color + "\"";
    auto it = story.find(mage_color);
    if (it == story.end())
        damaged("the mage " + where + " is missing");
    const Record& entry = *it;
    if (!entry.is_object())
        damaged("the mage " + where + " is not a record");
    MageRecord mage;
    mage.char_name = *text(entry, kCharName, where, true);
    mage.icon = text(entry, kIcon, where, false).value_or("");
    mage.description = text(entry, kDescription, where, false).value_or("");
    mage.mage_color = *text(entry, kMageColor, where, true);
    if (mage.mage_color != mage_color)
        damaged(where + " \"mage_color\" does not name its own entry");
    for (const MageNumber& number : kMageNumbersBeforeDeck)
        mage.*number.field = required_int(entry, number.key, where);
    for (const MageNumber& number : kMageNumbersAfterColor)
        mage.*number.field = required_int(entry, number.key, where);
    for (const MageCounter& c : kMageCounters)
        mage.*c.field = counter_of(entry, c.key, where);
    mage.deck = card_list(entry, kDeck, where, true);
    mage.sideboard = card_list(entry, kSideboard, where, false);
    return mage;
}

std::vector<std::pair<std::string, EnemyStats>> read_enemy_stats(const Record& stats) {
    if (!stats.is_object())
        damaged("the story \"enemy_stats\" is not a record");
    std::vector<std::pair<std::string, EnemyStats>> read;
    for (auto it = stats.begin(); it != stats.end(); ++it) {
        const std::string where = "the enemy stats of \"" + it.key() + "\"";
        if (!it->is_object())
            damaged(where + " are not a record");
        EnemyStats entry;
        entry.battles_started = counter_of(*it, kBattlesStarted, where);
        entry.victories = counter_of(*it, kVictories, where);
        read.emplace_back(it.key(), entry);
    }
    return read;
}

// The checks that need the game's data: every card in the catalogue, the next enemy on the
// ladder or just past it.
std::optional<std::string> beyond_the_data(const StoryRecord& story, const CardCatalogue& cards,
                                           std::size_t ladder_length) {
    for (const MageRecord& mage : story.mages) {
        const std::string where = "\"" + mage.mage_color + "\"";
        const std::pair<const char*, const std::vector<std::string>*> lists[] = {
            {kDeck, &mage.deck}, {kSideboard, &mage.sideboard}};
        for (const auto& [key, list] : lists) {
            for (const std::string& id : *list) {
                if (!cards.contains(id))
                    return where + " \"" + key + "\" holds the unknown card \"" + id + "\"";
            }
        }
    }
    if (story.next_enemy_index > static_cast<long long>(ladder_length))
        return std::string("the story \"next_enemy_index\" is past the ladder");
    return std::nullopt;
}

// The writing side.

void put_counter(Record& json, const char* key, const std::optional<int>& value) {
    if (value)
        json[key] = *value;
}

}  // namespace

void to_json(Record& json, const MageRecord& mage) {
    json = Record::object();
    json[kCharName] = mage.char_name;
    json[kDescription] = mage.description;
    json[kIcon] = mage.icon;
    for (const MageNumber& number : kMageNumbersBeforeDeck)
        json[number.key] = mage.*number.field;
    json[kDeck] = mage.deck;
    json[kMageColor] = mage.mage_color;
    for (const MageNumber& number : kMageNumbersAfterColor)
        json[number.key] = mage.*number.field;
    json[kSideboard] = mage.sideboard;
    for (const MageCounter& c : kMageCounters)
        put_counter(json, c.key, mage.*c.field);
}

MageRecord* StoryRecord::mage(std::string_view mage_color) {
    if (empty())
        return nullptr;
    for (MageRecord& m : mages) {
        if (m.mage_color == mage_color)
            return &m;
    }
    return nullptr;
}

const MageRecord* StoryRecord::mage(std::string_view mage_color) const {
    return const_cast<StoryRecord*>(this)->mage(mage_color);
}

EnemyStats& StoryRecord::stats_of(const std::string& enemy_name) {
    if (!enemy_stats) {
        enemy_stats.emplace();
        stats_after_save_time_ = last_save_timestamp.has_value() || game_version.has_value();
    }
    for (auto& [name, stats] : *enemy_stats) {
        if (name == enemy_name)
            return stats;
    }
    return enemy_stats->emplace_back(enemy_name, EnemyStats{0, 0}).second;
}

bool operator==(const MageRecord& a, const MageRecord& b) {
    return Record(a) == Record(b);
}

bool operator==(const StoryRecord& a, const StoryRecord& b) {
    return a.in_play_ == b.in_play_ && Record(a) == Record(b);
}

std::optional<int>& counter(StoryRecord& story, CampaignCounter which) {
    return story.*kCampaignCounterFields[static_cast<std::size_t>(which)];
}

const std::optional<int>& counter(const StoryRecord& story, CampaignCounter which) {
    return story.*kCampaignCounterFields[static_cast<std::size_t>(which)];
}

StoryRecord new_story_record(const Globals& g) {
    StoryRecord story;
    story.in_play_ = true;
    for (std::size_t i = 0; i < story.mages.size(); ++i) {
        const char* mage_color = kMageColors[i];
        MageRecord mage = *g.characters.default_mage(mage_color);  // a copy
        std::string color(mage_color);
        std::string name_key = color.substr(0, color.size() - std::string("_mage").size());
        mage.char_name =
            g.new_game_mage_names_entered.at(name_key + "_mage_name").get<std::string>();
        story.mages[i] = std::move(mage);
    }
    story.next_enemy_index = 0;
    for (auto field : kCampaignCounterFields)
        story.*field = 0;
    return story;
}

void create_story_record(Globals& g) {
    g.story_mode_details = new_story_record(g);
}

void raise(std::optional<int>& counter, int amount) {
    counter = within_range(static_cast<long long>(counter.value_or(0)) + amount);
}

void lower_if_present(std::optional<int>& counter) {
    if (counter)
        counter = within_range(static_cast<long long>(*counter) - 1);
}

void add_within_range(int& value, int amount) {
    value = within_range(static_cast<long long>(value) + amount);
}

void to_json(Record& json, const StoryRecord& story) {
    json = Record::object();
    if (story.empty())
        return;
    json[kEmpty] = false;
    for (const MageRecord& mage : story.mages)
        json[mage.mage_color] = mage;
    json[kNextEnemyIndex] = story.next_enemy_index;
    for (std::size_t i = 0; i < std::size(kCampaignCounterKeys); ++i)
        put_counter(json, kCampaignCounterKeys[i], story.*kCampaignCounterFields[i]);
    auto put_stats = [&] {
        if (!story.enemy_stats)
            return;
        Record stats = Record::object();
        for (const auto& [name, entry] : *story.enemy_stats) {
            Record one = Record::object();
            put_counter(one, kBattlesStarted, entry.battles_started);
            put_counter(one, kVictories, entry.victories);
            stats[name] = std::move(one);
        }
        json[kEnemyStats] = std::move(stats);
    };
    if (!story.stats_after_save_time_)
        put_stats();
    if (story.last_save_timestamp)
        json[kLastSaveTimestamp] = *story.last_save_timestamp;
    if (story.game_version)
        json[kGameVersion] = *story.game_version;
    if (story.stats_after_save_time_)
        put_stats();
}

void from_json(const Record& json, StoryRecord& story) {
    StoryRecord read;
    for (std::size_t i = 0; i < read.mages.size(); ++i)
        read.mages[i] = read_mage(json, kMageColors[i]);
    read.next_enemy_index = required_int(json, kNextEnemyIndex, "the story");
    if (read.next_enemy_index < 0)
        damaged("the story \"next_enemy_index\" is below the ladder");
    for (std::size_t i = 0; i < std::size(kCampaignCounterKeys); ++i)
        read.*kCampaignCounterFields[i] = counter_of(json, kCampaignCounterKeys[i], "the story");
    read.last_save_timestamp =
        whole_number(json, kLastSaveTimestamp, "the story", false, kLatestTime);
    read.game_version = text(json, kGameVersion, "the story", false);
    if (auto stats = json.find(kEnemyStats); stats != json.end()) {
        read.enemy_stats = read_enemy_stats(*stats);
        auto stamp = json.find(kLastSaveTimestamp);
        if (stamp == json.end())
            stamp = json.find(kGameVersion);
        read.stats_after_save_time_ = stamp != json.end() && std::distance(json.begin(), stamp) <
                                                                 std::distance(json.begin(), stats);
    }
    read.in_play_ = true;
    story = std::move(read);
}

std::string save_file_text(const StoryRecord& story) {
    return Record(story).dump();
}

std::string free_slot_text() {
    return Record{{kEmpty, true}}.dump();
}

SlotRecord read_slot_record(Record json, const CardCatalogue& cards, std::size_t ladder_length) {
    SlotRecord slot;
    if (!json.is_object()) {
        slot.problem = "the file does not hold a JSON object";
        return slot;
    }
    auto empty = json.find(kEmpty);
    if (empty == json.end()) {
        slot.problem = "the file has no \"empty\"";
        return slot;
    }
    if (!empty->is_boolean()) {
        slot.problem = "\"empty\" is not true or false";
        return slot;
    }
    if (empty->get<bool>()) {
        slot.free = true;
        return slot;
    }
    normalize_whole_numbers(json);
    try {
        StoryRecord story = json.get<StoryRecord>();
        slot.problem = beyond_the_data(story, cards, ladder_length);
        if (!slot.problem)
            slot.story = std::move(story);
    } catch (const DamagedRecord& error) {
        slot.problem = error.what();
    }
    return slot;
}

}  // namespace kv
