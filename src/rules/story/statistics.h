// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "rules/core/story_record.h"
#include "rules/core/wording.h"

namespace kv {

// The statistics view's two texts, rebuilt from the story record each time a view is chosen.
// Neither changes the record.

// The pretty view, in the game's markup: the campaign table (a row for each counter the record
// holds), the mage table (a counter a mage lacks shows 0) and, once an enemy has been fought,
// the enemy table. Names are escaped, so a name typed with brackets shows as typed.
// The labels and the enemies' names read as `w` words them.
std::string statistics_markup(const StoryRecord& story_record, const Wording& w = Wording());

// The raw view: the whole record as JSON, one member or element per line, a tab per level.
std::string statistics_raw_text(const StoryRecord& story_record);

}  // namespace kv
