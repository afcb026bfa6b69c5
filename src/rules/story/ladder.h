// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/core/story_record.h"
#include "rules/data/character_catalogue.h"

namespace kv {

// The ladder of the story as the town shows it, and the party's sums.

enum class RungStanding { beaten, next, locked };

struct Rung {
    int index;  // ladder index, 0 for the first enemy
    std::string enemy_name;
    RungStanding standing;
    // A beaten rung may be fought again, the next one is the fight ahead; a locked one waits.
    bool open() const { return standing != RungStanding::locked; }
};

// The rungs the town lists: every beaten one, the next, and the one after it, locked. Once the
// whole ladder is beaten, every rung, all beaten.
std::vector<Rung> ladder_rungs(const StoryRecord& story, const CharacterCatalogue& characters);

// How many rungs the party has beaten, from none to the whole ladder.
int rungs_beaten(const StoryRecord& story, const CharacterCatalogue& characters);

// The enemy the ladder offers next, or nothing once the whole ladder is beaten.
std::optional<std::string> next_ladder_enemy(const StoryRecord& story,
                                             const CharacterCatalogue& characters);

// The gold of the three mages together.
long long party_gold(const StoryRecord& story);

}  // namespace kv
