// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/story/statistics.h"

#include <string_view>

#include "rules/core/markup.h"
#include "rules/core/wording.h"

namespace kv {

namespace {

struct Row {
    CampaignCounter counter;
    const char* label;
};

constexpr Row kCampaignRows[] = {
    {CampaignCounter::total_wins, KV_TR_NOOP("Statistics", "Total victories:")},
    {CampaignCounter::battles_started, KV_TR_NOOP("Statistics", "Battles started:")},
    {CampaignCounter::total_damage_dealt_all_mages,
     KV_TR_NOOP("Statistics", "Total damage dealt by all mages:")},
    {CampaignCounter::total_cards_played, KV_TR_NOOP("Statistics", "Total cards played:")},
    {CampaignCounter::total_add_mana_played,
     KV_TR_NOOP("Statistics", "Total 'Add Mana' cards played:")},
    {CampaignCounter::total_basic_attack_played,
     KV_TR_NOOP("Statistics", "Total 'Basic Attack' cards played:")},
    {CampaignCounter::total_undos, KV_TR_NOOP("Statistics", "Total actions undone:")},
};

constexpr std::optional<int> MageRecord::*kMageCounters[] = {
    &MageRecord::total_deaths, &MageRecord::total_damage_taken, &MageRecord::total_damage_dealt,
    &MageRecord::total_damage_prevented, &MageRecord::total_bonus_actions};

constexpr const char* kMageHeadings[] = {
    KV_TR_NOOP("Statistics", "Total Deaths"), KV_TR_NOOP("Statistics", "Damage Taken"),
    KV_TR_NOOP("Statistics", "Damage Dealt"), KV_TR_NOOP("Statistics", "Damage Prevented"),
    KV_TR_NOOP("Statistics", "Bonus Actions")};

void append_cell(std::string& out, std::string_view content) {
    out += "[cell]";
    out += content;
    out += "[/cell]";
}

void append_centred_number(std::string& out, int value) {
    out += "[cell][center]";
    out += std::to_string(value);
    out += "[/center][/cell]";
}

void append_heading(std::string& out, std::string_view heading) {
    out += "[cell][indent]";
    out += heading;
    out += "[/indent][/cell]";
}

}  // namespace

std::string statistics_markup(const StoryRecord& story_record, const Wording& w) {
    std::string out = "[table=2]";
    for (const Row& row : kCampaignRows) {
        if (const std::optional<int>& value = counter(story_record, row.counter)) {
            append_cell(out, w.translate("Statistics", row.label));
            append_cell(out, std::to_string(*value));
        }
    }
    out += "[/table]\n\n" + w.translate("Statistics", "Mage Stats:") + "\n";

    out += "[table=6][cell][/cell]";
    for (const char* heading : kMageHeadings) {
        append_heading(out, w.translate("Statistics", heading));
    }
    if (!story_record.empty()) {
        for (const MageRecord& mage : story_record.mages) {
            append_cell(out, escape_markup(mage.char_name));
            for (auto mage_counter : kMageCounters) {
                append_centred_number(out, (mage.*mage_counter).value_or(0));
            }
        }
    }
    out += "[/table]\n\n";

    if (story_record.enemy_stats) {
        out += w.translate("Statistics", "Enemy stats:") + "\n[table=3][cell][/cell]";
        append_heading(out, w.translate("Statistics", "Battles Started"));
        append_heading(out, w.translate("Statistics", "Victories"));
        for (const auto& [enemy_name, stats] : *story_record.enemy_stats) {
            // The names are the enemies' catalogue names.
            append_cell(out, escape_markup(w.catalogue("Character", enemy_name)));
            append_centred_number(out, stats.battles_started.value_or(0));
            append_centred_number(out, stats.victories.value_or(0));
        }
        out += "[/table]";
    }
    return out;
}

std::string statistics_raw_text(const StoryRecord& story_record) {
    return Record(story_record).dump(1, '\t');
}

}  // namespace kv
