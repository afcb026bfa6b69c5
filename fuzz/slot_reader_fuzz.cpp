// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a slot file. The reader must never crash or hang on them, and a file it
// accepts as a story must load, carry a story battle and the return to town, save, and read
// back as exactly the story that was saved.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "rules/battle/battle_engine.h"
#include "rules/battle/simulation.h"
#include "rules/core/game_modes.h"
#include "rules/core/globals.h"
#include "rules/core/quiet_console.h"
#include "rules/core/save_slots.h"
#include "rules/data/card_catalogue.h"
#include "rules/story/ladder.h"

namespace {

namespace fs = std::filesystem;

// Enough for a few turns on each side; a record with huge hit points never ends its battle.
constexpr int kMoves = 200;

// A data folder of the fuzzer's own, removed when it exits.
class Folder {
  public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "kestrelvaine-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    fs::path path;
};

void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "slot reader: %s\n", what);
        std::abort();
    }
}

// A story battle against the enemy the ladder offers next (the first one once the ladder is
// beaten), the mages played by the simulator's policy, then the return to town.
void play_a_battle(kv::Globals& g) {
    const std::string enemy = kv::next_ladder_enemy(g.story_mode_details, g.characters)
                                  .value_or(g.characters.story_mode_enemies.front());
    check(kv::begin_story_battle(g, enemy), "the ladder's enemy cannot be fought");
    kv::BattleEngine engine(g);
    engine.start();
    for (int move = 0; move < kMoves && !engine.is_over(); ++move) {
        if (engine.enemy_pass_pending()) {
            engine.continue_enemy_turn();
        } else if (!kv::greedy_mage_action(engine)) {
            break;
        }
    }
    engine.return_to_town();
    g.in_battle = false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kv::CardCatalogue cards;
    static const Folder folder;

    kv::Globals g(cards, 1);
    g.console = &kv::quiet_console();
    g.data_dir = folder.path;
    std::ofstream(g.save_slot_path(0), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const kv::SlotContents slot = kv::read_save_slot(g, 0);
    if (slot.state != kv::SlotState::saved) {
        return 0;
    }
    check(kv::load_story(g, 0), "an accepted story does not load");
    check(g.chosen_save_slot_index == 0 && g.story_mode_details == slot.story,
          "the loaded story is not the one read");

    play_a_battle(g);

    g.chosen_save_slot_index = 1;
    check(kv::save_story(g, 1700000000).outcome == kv::SaveOutcome::saved,
          "the played story does not save");
    const kv::SlotContents back = kv::read_save_slot(g, 1);
    if (back.state != kv::SlotState::saved) {
        std::fprintf(stderr, "slot reader: the saved story reads back as %s\n",
                     back.problem.c_str());
    }
    check(back.state == kv::SlotState::saved && back.story == g.story_mode_details,
          "the saved story does not read back as it was saved");
    return 0;
}
