// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/mana.h"

namespace kv {

std::string_view mana_color_name(ManaColor color) {
    switch (color) {
        case ManaColor::blue:
            return "blue";
        case ManaColor::red:
            return "red";
        case ManaColor::yellow:
            return "yellow";
    }
    return "blue";
}

}  // namespace kv
