// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/battle/battle_key_map.h"

#include <Qt>

namespace kv {

std::optional<BattleKey> battle_key(int qt_key) {
    switch (qt_key) {
        case Qt::Key_Escape:
            return BattleKey::cancel;
        case Qt::Key_Return:  // the main keyboard's; the keypad's Enter is Qt::Key_Enter
            return BattleKey::enter;
        case Qt::Key_E:
            return BattleKey::e;
        case Qt::Key_U:
            return BattleKey::u;
        case Qt::Key_R:
            return BattleKey::r;
        case Qt::Key_Y:
            return BattleKey::y;
        case Qt::Key_B:
            return BattleKey::b;
        case Qt::Key_H:
            return BattleKey::h;
        case Qt::Key_J:
            return BattleKey::j;
        case Qt::Key_N:
            return BattleKey::n;
        case Qt::Key_M:
            return BattleKey::m;
        case Qt::Key_Q:
            return BattleKey::q;
        case Qt::Key_T:
            return BattleKey::t;
        default:
            return std::nullopt;
    }
}

}  // namespace kv
