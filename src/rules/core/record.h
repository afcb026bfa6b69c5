// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kv {

// Records (mage and enemy records, the story record) are JSON objects that keep the order
// in which their keys were added, so a save file is the record as it stands.
using Record = nlohmann::ordered_json;

// The largest whole number, either way, that a record holds: a slot file with a larger one
// is damaged, and the game's own arithmetic on a record stops there, so a story it accepts
// and plays on always saves as a file it can read. Far from the limits of int, too.
inline constexpr int kLargestWholeNumber = 1'000'000'000;

// A whole number held by a record; 0 when the key is absent or holds no number.
int get_int(const Record& record, std::string_view key);

// A text held by a record; `fallback` when the key is absent or holds no text.
std::string get_text(const Record& record, std::string_view key, std::string fallback = {});

// Numbers read from a file may come back as 3.0; turns every integral floating-point number
// of the tree into a whole number, once, when the file is read. Non-integral numbers stay.
void normalize_whole_numbers(Record& record);

}  // namespace kv
