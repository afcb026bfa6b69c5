// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "rules/core/record.h"
#include "rules/core/story_record.h"

namespace kv {

class CardCatalogue;
class Globals;

// What a slot file holds, as far as the game can tell.
enum class SlotState {
    missing,  // no file; "Error opening save file PATH" went to the console
    free,     // a slot no story was saved in
    saved,    // a story record the game can load
    damaged,  // a file the game cannot use; `problem` says why, and the file stays as it is
};

struct SlotContents {
    SlotState state = SlotState::missing;
    StoryRecord story;    // for a saved slot
    std::string problem;  // for a damaged slot
};

// Once, when the game starts: makes a write past a file-size limit fail (and so be reported)
// instead of ending the program, and removes the temporary files that saves cut short by a
// kill or a power cut left beside the slot files. Only those go: regular files named like a
// slot file followed by a dot and six letters or digits; everything else in the folder stays.
void prepare_for_saving(const Globals& g);

// Creates each missing slot file as a free slot. Existing files are neither read nor touched.
// Gives false, with a console line per failure, when the folder or a file cannot be made.
bool setup_save_slots(Globals& g);

enum class SaveOutcome { saved, nothing_to_save, failed };
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::nothing_to_save;
    std::string error;  // why a save failed
};

// Writes the story record into the chosen slot's file, with `saved_at` (seconds since 1970)
// as the time of the save and the game's version. The file is replaced in one step: a failed
// write leaves the old file as it was, says so on the console and reports it. With no chosen
// slot or no story, nothing happens.
SaveResult save_story(Globals& g, long long saved_at);

// The time now, in seconds since 1970, as a save records it.
long long unix_time_now();

// Reads and checks one slot file. Numbers written as 3.0 come back as 3.
SlotContents read_save_slot(const Globals& g, int index);

// Makes a saved slot the story record and its index the chosen slot. A missing, free or
// damaged slot changes nothing and gives false.
bool load_story(Globals& g, int index);

// Whether the story in play would be lost if the program ended now: it is not what its slot
// file holds, read and parsed as a load reads it (a slot free or missing, damaged, or holding
// another record), or it has no slot at all. With no story in play nothing is lost.
bool story_differs_from_slot(const Globals& g);

// Why a parsed slot map cannot serve as a free slot or a story record, or nothing when it
// can. A free slot is an object whose "empty" is true; a story's next enemy is at most
// `ladder_length`, the index past the ladder's last enemy once it is all beaten.
std::optional<std::string> check_slot_record(const Record& record, const CardCatalogue& cards,
                                             std::size_t ladder_length);

// Replaces a file in one step: writes a temporary file beside it, flushes it to the disk and
// renames it over the target. Gives an error text on failure, after which the target is as
// it was and no temporary file is left behind.
std::optional<std::string> write_file_atomically(const std::filesystem::path& path,
                                                 const std::string& contents);

// The largest slot file the game reads, and the deepest nesting it accepts; real saves are a
// few kilobytes and four levels deep.
inline constexpr std::uintmax_t kMaxSaveFileBytes = 1 << 20;
inline constexpr int kMaxSaveDepth = 16;

}  // namespace kv
