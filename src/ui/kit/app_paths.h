#pragma once

#include <filesystem>

#include <QString>

namespace kv {

// The per-user folder the save slots live in (it follows XDG_DATA_HOME); created when absent.
std::filesystem::path data_folder();

// The folder the pictures are loaded from: `images` beside the executable in the build tree,
// or the installed data folder.
QString images_folder();

// The folder the translations (.qm files) are loaded from, found the way the pictures are:
// `translations` beside the executable, in the installed data folder, or in the build tree.
QString translations_folder();

}  // namespace kv
