// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/story/ladder.h"

#include <algorithm>

namespace kv {

std::vector<Rung> ladder_rungs(const StoryRecord& story, const CharacterCatalogue& characters) {
    std::vector<Rung> rungs;
    const long long next = story.next_enemy_index;
    for (long long n = 0; n <= next + 1; ++n) {
        const std::optional<std::string> name = characters.ladder_enemy(n);
        if (!name || characters.enemy_record(*name) == nullptr) {
            continue;
        }
        const RungStanding standing = n < next    ? RungStanding::beaten
                                      : n == next ? RungStanding::next
                                                  : RungStanding::locked;
        rungs.push_back({static_cast<int>(n), *name, standing});
    }
    return rungs;
}

int rungs_beaten(const StoryRecord& story, const CharacterCatalogue& characters) {
    const int rungs = static_cast<int>(characters.story_mode_enemies.size());
    return std::clamp(story.next_enemy_index, 0, rungs);
}

std::optional<std::string> next_ladder_enemy(const StoryRecord& story,
                                             const CharacterCatalogue& characters) {
    return characters.ladder_enemy(story.next_enemy_index);
}

long long party_gold(const StoryRecord& story) {
    long long gold = 0;
    for (const MageRecord& mage : story.mages) {
        gold += mage.gold;
    }
    return gold;
}

}  // namespace kv
