// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/rng.h"

#include <chrono>
#include <sstream>

namespace kv {

std::string Rng::state() const {
    std::ostringstream out;
    out << engine_;
    return out.str();
}

bool Rng::set_state(const std::string& text) {
    std::istringstream in(text);
    std::mt19937 read;
    in >> read;
    if (in.fail())
        return false;
    in >> std::ws;
    if (!in.eof())
        return false;
    engine_ = read;
    return true;
}

std::uint32_t clock_seed() {
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace kv
