// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/save_slots.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "rules/core/globals.h"
#include "rules/data/character_catalogue.h"

namespace kv {

namespace {

namespace fs = std::filesystem;

std::string errno_text(int error) {
    return std::strerror(error);
}

bool write_all(int fd, const std::string& contents) {
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// The name mkstemp gives a save's temporary file: a slot file's name, a dot and six letters
// or digits.
bool is_save_temporary(const std::string& name, const std::array<std::string, 3>& slot_names) {
    constexpr std::size_t kRandomPart = 6;
    for (const std::string& slot : slot_names) {
        if (name.size() != slot.size() + 1 + kRandomPart ||
            name.compare(0, slot.size(), slot) != 0 || name[slot.size()] != '.') {
            continue;
        }
        bool random_part = true;
        for (std::size_t i = slot.size() + 1; i < name.size(); ++i) {
            const char c = name[i];
            random_part = random_part && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                          (c >= '0' && c <= '9'));
        }
        if (random_part) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> check_slot_record(const Record& record, const CardCatalogue& cards,
                                             std::size_t ladder_length) {
    return read_slot_record(record, cards, ladder_length).problem;
}

std::optional<std::string> write_file_atomically(const fs::path& path,
                                                 const std::string& contents) {
    std::string pattern = path.string() + ".XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return "cannot create a file in " + path.parent_path().string() + ": " + errno_text(errno);
    }
    std::optional<std::string> error;
    if (!write_all(fd, contents)) {
        error = "cannot write " + pattern + ": " + errno_text(errno);
    } else if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) {
        error = "cannot flush " + pattern + ": " + errno_text(errno);
    }
    if (::close(fd) != 0 && !error) {
        error = "cannot close " + pattern + ": " + errno_text(errno);
    }
    if (!error && std::rename(pattern.c_str(), path.c_str()) != 0) {
        error = "cannot replace " + path.string() + ": " + errno_text(errno);
    }
    if (error) {
        ::unlink(pattern.c_str());
        return error;
    }
    // Make the rename itself durable.
    int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

void prepare_for_saving(const Globals& g) {
    // Without this, the first write past a file-size limit (ulimit -f) ends the game with
    // SIGXFSZ and takes the unsaved story with it; ignored, the write fails with "File too
    // large" and the save reports it like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    std::error_code ec;
    fs::directory_iterator entries(g.data_dir, ec);
    if (ec) {
        return;  // no folder yet, so nothing left behind
    }
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (is_save_temporary(name, g.save_slots) &&
            fs::is_regular_file(entry.symlink_status(ec))) {
            fs::remove(entry.path(), ec);
        }
    }
}

bool setup_save_slots(Globals& g) {
    std::error_code ec;
    fs::create_directories(g.data_dir, ec);
    if (ec) {
        g.console_line("Error creating save folder " + g.data_dir.string() + ": " + ec.message());
        return false;
    }
    bool all_made = true;
    const std::string free_slot = free_slot_text();
    for (int index = 0; index < static_cast<int>(g.save_slots.size()); ++index) {
        fs::path path = g.save_slot_path(index);
        auto status = fs::symlink_status(path, ec);
        if (fs::exists(status)) {
            continue;  // a saved game, a free slot or something else: not ours to touch
        }
        if (auto error = write_file_atomically(path, free_slot)) {
            g.console_line("Error creating save file " + path.string() + ": " + *error);
            all_made = false;
        }
    }
    return all_made;
}

long long unix_time_now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

SaveResult save_story(Globals& g, long long saved_at) {
    if (!g.chosen_save_slot_index || g.story_mode_details.empty()) {
        return {SaveOutcome::nothing_to_save, {}};
    }
    g.story_mode_details.last_save_timestamp = saved_at;
    g.story_mode_details.game_version = g.game_version;

    fs::path path = g.save_slot_path(*g.chosen_save_slot_index);
    std::error_code ec;
    fs::create_directories(g.data_dir, ec);
    if (auto error = write_file_atomically(path, save_file_text(g.story_mode_details))) {
        g.console_line("Error writing save file " + path.string() + ": " + *error);
        return {SaveOutcome::failed, *error};
    }
    return {SaveOutcome::saved, {}};
}

SlotContents read_save_slot(const Globals& g, int index) {
    fs::path path = g.save_slot_path(index);
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (!fs::exists(status)) {
        g.console_line("Error opening save file " + path.string());
        return {SlotState::missing, {}, {}};
    }
    auto damaged = [&](std::string why) {
        g.console_line("Damaged save file " + path.string() + ": " + why);
        return SlotContents{SlotState::damaged, {}, std::move(why)};
    };
    if (!fs::is_regular_file(status)) {
        return damaged("it is not a file");
    }
    auto size = fs::file_size(path, ec);
    if (ec) {
        return damaged("it cannot be read");
    }
    if (size > kMaxSaveFileBytes) {
        return damaged("it is larger than a save can be");
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        if (size != 0)
            return damaged("it cannot be read");
    }

    bool too_deep = false;
    Record record = Record::parse(
        text.str(),
        [&too_deep](int depth, Record::parse_event_t, Record&) {
            if (depth > kMaxSaveDepth)
                too_deep = true;
            return !too_deep;
        },
        /*allow_exceptions=*/false);
    if (too_deep) {
        return damaged("it is nested too deeply");
    }
    if (record.is_discarded()) {
        return damaged("it is not valid JSON");
    }
    SlotRecord read =
        read_slot_record(std::move(record), g.cards, g.characters.story_mode_enemies.size());
    if (read.problem) {
        return damaged(*read.problem);
    }
    if (read.free) {
        return {SlotState::free, {}, {}};
    }
    return {SlotState::saved, std::move(read.story), {}};
}

bool load_story(Globals& g, int index) {
    SlotContents slot = read_save_slot(g, index);
    if (slot.state != SlotState::saved) {
        return false;
    }
    g.story_mode_details = std::move(slot.story);
    g.chosen_save_slot_index = index;
    return true;
}

bool story_differs_from_slot(const Globals& g) {
    if (g.story_mode_details.empty()) {
        return false;
    }
    if (!g.chosen_save_slot_index) {
        return true;
    }
    const SlotContents slot = read_save_slot(g, *g.chosen_save_slot_index);
    return slot.state != SlotState::saved || slot.story != g.story_mode_details;
}

}  // namespace kv
