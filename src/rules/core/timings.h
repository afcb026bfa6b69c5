// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kv::timings {

// Every pause and animation of the game, in milliseconds. The rules never wait: screens
// schedule these with one-shot timers owned by themselves that keep time to the millisecond
// (ui/kit/pause_timer.h), and tests finish them at once.
inline constexpr int kEnemyPassPauseMs = 1500;  // after each pass of the enemy's turn
inline constexpr int kDamageFlashHalfMs = 50;   // overlay up, then down again
inline constexpr int kDamagePauseMs = 100;      // before the shake starts
inline constexpr int kShakeStepMs = 50;         // 0 -> 5 -> -5 -> 0 px
inline constexpr int kShakeOffsetPx = 5;
inline constexpr int kManaFlashHalfMs = 200;  // mana counter flash, up then down
inline constexpr int kMenuSwitchMs = 350;     // sliding panels (menu_switch_time)
inline constexpr int kDeckEditorFirstCountMs = 100;
inline constexpr int kRefusalShakeMs = 360;  // a card that cannot be played says no
inline constexpr int kRefusalShakePx = 4;
inline constexpr int kRisingNumberMs = 700;  // the damage of an enemy's hit, rising

}  // namespace kv::timings
