#pragma once

#include "rules/core/record.h"

namespace kv {

class Globals;

// Fills the empty story record with a new campaign: the three starting mages under the names
// typed for the new game, the ladder at its start and every campaign counter at 0. Stays in
// memory; nothing is written until the first save.
void create_story_record(Globals& g);

// The counters a new campaign starts at 0, in the order the record holds them.
inline const char* const kCampaignCounters[] = {
    "total_wins",         "battles_started",       "total_damage_dealt_all_mages", "total_undos",
    "total_cards_played", "total_add_mana_played", "total_basic_attack_played"};

}  // namespace kv
