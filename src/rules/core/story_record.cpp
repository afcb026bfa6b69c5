#include "rules/core/story_record.h"

#include <string>

#include "rules/core/globals.h"

namespace kv {

void create_story_record(Globals& g) {
    Record& story = g.story_mode_details;
    story["empty"] = false;
    for (const char* mage_color : kMageColors) {
        Record entry = *g.characters.default_mage(mage_color);  // a deep copy
        std::string color(mage_color);
        std::string name_key = color.substr(0, color.size() - std::string("_mage").size());
        entry["char_name"] = g.new_game_mage_names_entered[name_key + "_mage_name"];
        story[color] = std::move(entry);
    }
    story["next_enemy_index"] = 0;
    for (const char* counter : kCampaignCounters) {
        story[counter] = 0;
    }
}

}  // namespace kv
