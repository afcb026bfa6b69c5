// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QStringList>

namespace kv {

// The game's command line, which takes --help (-h) and --version (-v) and nothing else.

// Answers --help and --version on standard output, from the program's own arguments as the
// system gave them: before the application object is made, so no display is needed for it.
// Gives the exit status when the program has answered and should end, else nothing.
std::optional<int> answer_help_or_version(int argc, char** argv);

// Refuses what the game does not take: an unknown option or an argument, with a line on
// standard error and exit status 2. `arguments` are the application's, Qt's own options
// (-platform, -style, ...) already taken out by the application object. Gives nothing when
// the command line is fine.
std::optional<int> refuse_unknown_arguments(const QStringList& arguments);

}  // namespace kv
