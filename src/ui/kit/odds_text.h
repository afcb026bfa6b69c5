// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

namespace kv {

// A chance to win as the game writes it, rounded to a whole percent: "62 %".
QString percent_text(double chance);
// "Chance to win: 62 %", or "Chance to win: …" while the chance is not known yet.
QString chance_to_win_text(std::optional<double> chance);

}  // namespace kv
