// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kv {

class App;

// Walks the shown game through the screens a first evening of play meets, the way a player
// would press their controls: a single fight against the Red Bat, played to its end by the
// mages' greedy policy and the enemy's own turns, then the main menu, a new story in the first
// slot, and its town. The program ends once the town has been painted, with status 0, or with
// status 1 and a line on standard error when a step does not come about. For measuring a whole
// run from outside (bench/memory.sh); call once the first screen is up.
void start_scripted_walk(App& app);

}  // namespace kv
