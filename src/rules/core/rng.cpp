// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/rng.h"

#include <chrono>

namespace kv {

std::uint32_t clock_seed() {
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace kv
