// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

#include <QString>

namespace kv {

// The per-user folder the save slots live in (it follows XDG_DATA_HOME); created when absent.
std::filesystem::path data_folder();

// The folder of the game's data `name` ("images", ...), the first that exists of: `name` beside
// the executable (a build tree), `../share/kestrelvaine/name` from the executable's folder (an
// installation, wherever its prefix was moved), `kestrelvaine/name` in the XDG data folders,
// and the source tree of the build. Looked up once per name; with the logging rule
// `kestrelvaine.paths.info=true` the folder chosen is written to the console.
QString game_data_folder(const QString& name);

// For the programs a build runs from its own tree (tests, tools, benchmarks), in a build of any
// type: the source tree and the folder the game was built in, looked in last, as a development
// build of the game looks in its own. Call before the first lookup.
void use_build_tree(const QString& source_dir, const QString& program_dir);

// The folder the pictures are loaded from.
QString images_folder();

// The folder the translations (.qm files) are loaded from, found the way the pictures are:
// `translations` beside the executable, in the installed data folder, or in the build tree.
QString translations_folder();

// The folder of the sound effects, found as the pictures are.
QString sounds_folder();

}  // namespace kv
