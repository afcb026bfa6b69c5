// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/battle_journal.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "rules/core/save_slots.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kJournalPrefix = "battle-";
constexpr const char* kJournalSuffix = ".json";

// A journal holds two stories' worth of records at most; a file far larger is no journal.
constexpr std::uintmax_t kMaxJournalBytes = 4 * kMaxSaveFileBytes;

std::optional<ManaColor> color_named(const std::string& name) {
    for (ManaColor color : kManaColors) {
        if (mana_color_name(color) == name)
            return color;
    }
    return std::nullopt;
}

Record action_record(const JournalAction& action) {
    switch (action.kind) {
        case JournalAction::Kind::hand_card:
            return {{"action", "card"}, {"card_id", action.card_id}, {"place", action.place}};
        case JournalAction::Kind::bonus:
            return {{"action", "bonus"}, {"color", std::string(mana_color_name(action.color))}};
        case JournalAction::Kind::undo:
            return {{"action", "undo"}};
        case JournalAction::Kind::end_turn:
            break;
    }
    return {{"action", "end_turn"}};
}

std::optional<JournalAction> action_from(const Record& r) {
    if (!r.is_object() || !r.contains("action") || !r["action"].is_string())
        return std::nullopt;
    const std::string kind = r["action"].get<std::string>();
    JournalAction action;
    if (kind == "card") {
        if (!r.contains("card_id") || !r["card_id"].is_string() || !r.contains("place") ||
            !r["place"].is_number_unsigned() || r["place"].get<std::uint64_t>() > 1000)
            return std::nullopt;
        action.kind = JournalAction::Kind::hand_card;
        action.card_id = r["card_id"].get<std::string>();
        action.place = r["place"].get<std::size_t>();
    } else if (kind == "bonus") {
        auto color = r.contains("color") && r["color"].is_string()
                         ? color_named(r["color"].get<std::string>())
                         : std::nullopt;
        if (!color)
            return std::nullopt;
        action.kind = JournalAction::Kind::bonus;
        action.color = *color;
    } else if (kind == "undo") {
        action.kind = JournalAction::Kind::undo;
    } else if (kind == "end_turn") {
        action.kind = JournalAction::Kind::end_turn;
    } else {
        return std::nullopt;
    }
    return action;
}

bool is_journal_name(const std::string& name) {
    const std::string prefix = kJournalPrefix;
    const std::string suffix = kJournalSuffix;
    return name.size() > prefix.size() + suffix.size() && name.rfind(prefix, 0) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool JournalAction::operator==(const JournalAction& other) const {
    if (kind != other.kind)
        return false;
    if (kind == Kind::hand_card)
        return place == other.place && card_id == other.card_id;
    return kind != Kind::bonus || color == other.color;
}

std::string BattleJournal::enemy_name() const {
    return get_text(enemy, "char_name");
}

Record journal_to_record(const BattleJournal& journal) {
    Record actions = Record::array();
    for (const JournalAction& action : journal.actions) {
        actions.push_back(action_record(action));
    }
    return {{"version", journal.game_version},
            {"started_at", journal.started_at},
            {"generator", journal.generator},
            {"story", journal.story},
            {"story_record", journal.story_record},
            {"party", journal.party},
            {"enemy", journal.enemy},
            {"actions", std::move(actions)}};
}

JournalRead journal_from_record(const Record& record) {
    auto fail = [](std::string why) { return JournalRead{std::nullopt, std::move(why)}; };
    if (!record.is_object())
        return fail("it is not a battle journal");
    auto has = [&record](const char* key, Record::value_t type) {
        return record.contains(key) && record[key].type() == type;
    };
    using T = Record::value_t;
    if (!has("version", T::string) || !has("generator", T::string) || !has("story", T::boolean) ||
        !has("party", T::object) || !has("enemy", T::object) || !has("actions", T::array) ||
        !record.contains("started_at") || !record["started_at"].is_number_integer() ||
        !record.contains("story_record"))
        return fail("it is not a battle journal");
    BattleJournal journal;
    journal.game_version = record["version"].get<std::string>();
    journal.started_at = record["started_at"].get<long long>();
    journal.generator = record["generator"].get<std::string>();
    journal.story = record["story"].get<bool>();
    journal.story_record = record["story_record"];
    journal.party = record["party"];
    journal.enemy = record["enemy"];
    if (journal.story != journal.story_record.is_object())
        return fail("its story record does not match its kind of battle");
    if (!journal.enemy.contains("char_name") || !journal.enemy["char_name"].is_string())
        return fail("it names no enemy");
    for (const Record& entry : record["actions"]) {
        auto action = action_from(entry);
        if (!action)
            return fail("one of its actions is not one the game knows");
        journal.actions.push_back(std::move(*action));
    }
    return {std::move(journal), {}};
}

JournalRead journal_from_text(const std::string& text) {
    bool too_deep = false;
    Record record = Record::parse(
        text,
        [&too_deep](int depth, Record::parse_event_t, Record&) {
            if (depth > kMaxSaveDepth)
                too_deep = true;
            return !too_deep;
        },
        /*allow_exceptions=*/false);
    if (too_deep)
        return {std::nullopt, "it is nested too deeply"};
    if (record.is_discarded())
        return {std::nullopt, "it is not valid JSON"};
    normalize_whole_numbers(record);
    return journal_from_record(record);
}

fs::path journal_folder(const fs::path& data_dir) {
    return data_dir / "battles";
}

std::string journal_file_name(const fs::path& folder, long long started_at) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%012lld", std::max(0LL, started_at));
    for (int n = 0;; ++n) {
        std::string name =
            std::string(kJournalPrefix) + stamp + "-" + std::to_string(n) + kJournalSuffix;
        std::error_code ec;
        if (!fs::exists(folder / name, ec))
            return name;
    }
}

std::vector<fs::path> journal_files(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (is_journal_name(it->path().filename().string()))
            files.push_back(it->path());
    }
    // The stamp and its counter sort as text, once the counter is read as a number.
    auto key = [](const fs::path& path) {
        const std::string name = path.filename().string();
        const std::size_t dash = name.rfind('-');
        const std::size_t dot = name.rfind('.');
        long long count = 0;
        if (dash != std::string::npos && dot > dash)
            count = std::atoll(name.substr(dash + 1, dot - dash - 1).c_str());
        return std::make_pair(name.substr(0, dash), count);
    };
    std::sort(files.begin(), files.end(),
              [&key](const fs::path& a, const fs::path& b) { return key(a) > key(b); });
    return files;
}

JournalRead read_journal_file(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return {std::nullopt, "it is not a file"};
    auto size = fs::file_size(path, ec);
    if (ec)
        return {std::nullopt, "it cannot be read"};
    if (size > kMaxJournalBytes)
        return {std::nullopt, "it is larger than a journal can be"};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if ((!in || !(text << in.rdbuf())) && size != 0)
        return {std::nullopt, "it cannot be read"};
    return journal_from_text(text.str());
}

std::optional<std::string> write_journal(const fs::path& folder, const std::string& file_name,
                                         const BattleJournal& journal) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return "the folder " + folder.string() + " cannot be made: " + ec.message();
    if (auto error = write_file_atomically(folder / file_name, journal_to_record(journal).dump()))
        return error;
    std::size_t readable = 0;
    for (const fs::path& path : journal_files(folder)) {
        if (!read_journal_file(path).journal)
            continue;  // a damaged journal stays for the player to look at
        if (++readable > kJournalsKept)
            fs::remove(path, ec);
    }
    return std::nullopt;
}

}  // namespace kv
