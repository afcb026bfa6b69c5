#pragma once

#include <filesystem>

#include <QString>

namespace kv {

// The per-user folder the save slots live in (it follows XDG_DATA_HOME); created when absent.
std::filesystem::path data_folder();

// The folder the pictures are loaded from: `images` beside the executable in the build tree,
// or the installed data folder.
QString images_folder();

// The folder of the sound effects, found as the pictures are: `sounds` beside the executable
// in the build tree, or the installed data folder.
QString sounds_folder();

// The module that plays the sounds through Qt Multimedia: beside the executable in the build
// tree, or in the installed library folder.
QString sound_module_path();

}  // namespace kv
