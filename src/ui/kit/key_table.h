// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace kv {

// One row of the key tables: the keys, as the player reads them, and what they do. Both in
// English, marked for translation in the context "HelpPages".
struct KeyRow {
    const char* keys;
    const char* action;
};

// A table of the keys of one place in the game, under its title.
struct KeyGroup {
    const char* title;
    std::vector<KeyRow> rows;
};

// Every key the game answers to, written once: the help's Keys page shows these tables, and
// the README's and the manual page's are checked against them by a test.
const std::vector<KeyGroup>& key_groups();

}  // namespace kv
