// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/core/globals.h"
#include "rules/data/card_catalogue.h"

namespace kv::testing {

// A fresh catalogue and global state with a fixed seed, whose console is captured.
struct World {
    explicit World(std::uint32_t seed = 1) : g(cards, seed) { g.console = &console; }

    std::string console_text() const { return console.str(); }

    CardCatalogue cards;
    std::ostringstream console;
    Globals g;
};

// A record's keys in the order it holds them.
inline std::vector<std::string> keys(const Record& record) {
    std::vector<std::string> names;
    for (auto it = record.begin(); it != record.end(); ++it)
        names.push_back(it.key());
    return names;
}

// A file's whole content, its bytes as they are; empty when it cannot be read.
inline std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes `text` the file's whole content.
inline void write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A data folder of its own under the system's temporary folder, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kestrelvaine-test-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        if (made == nullptr)
            std::abort();
        path_ = made;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A console that is a file on the disk, as standard output is when the game's output is
// redirected. The test reads the file back while the stream is still open, so it sees only
// what has really been written out.
class FileConsole {
  public:
    FileConsole() : path_(folder_.path() / "console.txt"), stream_(path_) {}

    std::ostream& stream() { return stream_; }
    std::string written() const { return file_text(path_); }

  private:
    TempFolder folder_;
    std::filesystem::path path_;
    std::ofstream stream_;
};

}  // namespace kv::testing
