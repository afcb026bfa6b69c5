#include "rules/story/statistics.h"

#include <string_view>

#include "rules/core/markup.h"
#include "rules/core/wording.h"

namespace kv {

namespace {

struct Row {
    std::string_view key;
    const char* label;
};

constexpr Row kCampaignRows[] = {
    {"total_wins", KV_TR_NOOP("Statistics", "Total victories:")},
    {"battles_started", KV_TR_NOOP("Statistics", "Battles started:")},
    {"total_damage_dealt_all_mages", KV_TR_NOOP("Statistics", "Total damage dealt by all mages:")},
    {"total_cards_played", KV_TR_NOOP("Statistics", "Total cards played:")},
    {"total_add_mana_played", KV_TR_NOOP("Statistics", "Total 'Add Mana' cards played:")},
    {"total_basic_attack_played", KV_TR_NOOP("Statistics", "Total 'Basic Attack' cards played:")},
    {"total_undos", KV_TR_NOOP("Statistics", "Total actions undone:")},
};

constexpr std::string_view kMageCounters[] = {"total_deaths", "total_damage_taken",
                                              "total_damage_dealt", "total_damage_prevented",
                                              "total_bonus_actions"};

constexpr const char* kMageHeadings[] = {
    KV_TR_NOOP("Statistics", "Total Deaths"), KV_TR_NOOP("Statistics", "Damage Taken"),
    KV_TR_NOOP("Statistics", "Damage Dealt"), KV_TR_NOOP("Statistics", "Damage Prevented"),
    KV_TR_NOOP("Statistics", "Bonus Actions")};

constexpr std::string_view kMages[] = {"blue_mage", "red_mage", "yellow_mage"};

// A name as stored, made safe for the markup; a name that is not text shows as its JSON.
std::string shown_name(const Record& name) {
    return escape_markup(name.is_string() ? name.get<std::string>() : name.dump());
}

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

std::string statistics_markup(const Record& story_record, const Wording& w) {
    std::string out = "[table=2]";
    for (const Row& row : kCampaignRows) {
        if (story_record.contains(row.key)) {
            append_cell(out, w.translate("Statistics", row.label));
            append_cell(out, std::to_string(get_int(story_record, row.key)));
        }
    }
    out += "[/table]\n\n" + w.translate("Statistics", "Mage Stats:") + "\n";

    out += "[table=6][cell][/cell]";
    for (const char* heading : kMageHeadings) {
        append_heading(out, w.translate("Statistics", heading));
    }
    for (std::string_view colour : kMages) {
        auto mage = story_record.find(colour);
        if (mage == story_record.end() || !mage->is_object()) {
            continue;
        }
        auto name = mage->find("char_name");
        append_cell(out, name != mage->end() ? shown_name(*name) : std::string());
        for (std::string_view counter : kMageCounters) {
            append_centred_number(out, get_int(*mage, counter));
        }
    }
    out += "[/table]\n\n";

    auto enemies = story_record.find("enemy_stats");
    if (enemies != story_record.end() && enemies->is_object()) {
        out += w.translate("Statistics", "Enemy stats:") + "\n[table=3][cell][/cell]";
        append_heading(out, w.translate("Statistics", "Battles Started"));
        append_heading(out, w.translate("Statistics", "Victories"));
        for (auto it = enemies->begin(); it != enemies->end(); ++it) {
            // The keys are the enemies' catalogue names.
            append_cell(out, escape_markup(w.catalogue("Character", it.key())));
            append_centred_number(out, get_int(it.value(), "battles_started"));
            append_centred_number(out, get_int(it.value(), "victories"));
        }
        out += "[/table]";
    }
    return out;
}

std::string statistics_raw_text(const Record& story_record) {
    return story_record.dump(1, '\t');
}

}  // namespace kv
