// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/key_table.h"

#include <QtGlobal>

namespace kv {

const std::vector<KeyGroup>& key_groups() {
    static const std::vector<KeyGroup> groups = {
        {QT_TRANSLATE_NOOP("HelpPages", "In battle"),
         {{"Esc", QT_TRANSLATE_NOOP("HelpPages", "open the battle menu")},
          {QT_TRANSLATE_NOOP("HelpPages", "Enter or E"),
           QT_TRANSLATE_NOOP("HelpPages", "End Turn")},
          {"U", QT_TRANSLATE_NOOP("HelpPages", "Undo")},
          {"R", QT_TRANSLATE_NOOP("HelpPages", "red bonus action")},
          {"Y", QT_TRANSLATE_NOOP("HelpPages", "yellow bonus action")},
          {"B", QT_TRANSLATE_NOOP("HelpPages", "blue bonus action")},
          {"H, J, N, M",
           QT_TRANSLATE_NOOP("HelpPages", "play the first, second, third or fourth card")},
          {"I", QT_TRANSLATE_NOOP("HelpPages", "hint: light the best next action")}}},
        {QT_TRANSLATE_NOOP("HelpPages", "In the battle menu"),
         {{"Esc", QT_TRANSLATE_NOOP("HelpPages", "close the menu")},
          {"B", QT_TRANSLATE_NOOP("HelpPages", "back to the battle")},
          {"H", QT_TRANSLATE_NOOP("HelpPages", "how to play")},
          {"T", QT_TRANSLATE_NOOP("HelpPages", "return to town (story)")},
          {"M", QT_TRANSLATE_NOOP("HelpPages", "main menu (single fight)")},
          {"Q", QT_TRANSLATE_NOOP("HelpPages", "quit the game (single fight)")}}},
        {QT_TRANSLATE_NOOP("HelpPages", "On every screen"),
         {{"F11", QT_TRANSLATE_NOOP("HelpPages", "full screen on and off")},
          {QT_TRANSLATE_NOOP("HelpPages", "Ctrl+Q"),
           QT_TRANSLATE_NOOP("HelpPages", "quit, asking first where a story would be lost")},
          {"F8", QT_TRANSLATE_NOOP("HelpPages", "sound off, or on again")},
          {QT_TRANSLATE_NOOP("HelpPages", "Ctrl+,"),
           QT_TRANSLATE_NOOP("HelpPages", "open the settings (not in battle)")}}},
        {QT_TRANSLATE_NOOP("HelpPages", "Main menu and Single Fight"),
         {{"Esc", QT_TRANSLATE_NOOP("HelpPages", "quit the game at once")}}},
        {QT_TRANSLATE_NOOP("HelpPages", "In town"),
         {{QT_TRANSLATE_NOOP("HelpPages", "Enter"),
           QT_TRANSLATE_NOOP("HelpPages", "save a mage's new name")}}},
    };
    return groups;
}

}  // namespace kv
