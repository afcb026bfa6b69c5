// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kv {

// The game's one source of chance: every shuffle and every random pick goes through it, so a
// seed replays a whole run. The draws are spelled out here rather than left to the standard
// distributions, whose results differ between library versions.
class Rng {
  public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}

    void seed(std::uint32_t value) { engine_.seed(value); }

    // The generator's whole state as text, and back: a battle journal starts from it. A text
    // that is no such state gives false and leaves the generator as it was.
    std::string state() const;
    bool set_state(const std::string& text);

    // A whole number in [0, n): a raw draw modulo n. n must be above 0.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_()) % n; }

    // Fisher-Yates, in place.
    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = below(static_cast<std::uint32_t>(i));
            std::swap(items[i - 1], items[j]);
        }
    }

  private:
    std::mt19937 engine_;
};

// A seed taken from the clock, different on every run.
std::uint32_t clock_seed();

}  // namespace kv
