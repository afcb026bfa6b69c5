// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <streambuf>

namespace kv {

// A console that drops every line: the simulator and the benchmarks run the enemy's trace
// into it, so writing lines costs nothing.
inline std::ostream& quiet_console() {
    struct Nothing : std::streambuf {
        int overflow(int c) override { return c; }
    };
    static Nothing nothing;
    static std::ostream console(&nothing);
    return console;
}

}  // namespace kv
