// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "rules/battle/battle_keys.h"

namespace kv {

// The battle key a Qt key stands for, or nothing for a key the battle does not use.
std::optional<BattleKey> battle_key(int qt_key);

}  // namespace kv
