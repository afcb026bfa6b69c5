// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>

#include "ui/kit/navigator.h"

namespace kv::testing {

// Gives every screen kind `navigator` has no screen for a blank stand-in, counts the end of
// the program in `ends` instead of ending it, and shows the navigator at 1280x720 in the
// active window, where keys reach the screens' shortcuts. False when the window did not
// become active.
inline bool show_with_stand_ins(Navigator& navigator, int& ends) {
    for (ScreenKind kind :
         {ScreenKind::MainMenu, ScreenKind::Game, ScreenKind::StoryMode, ScreenKind::Battle}) {
        if (!navigator.has_screen(kind)) {
            navigator.register_screen(kind,
                                      [](Navigator& nav) -> Screen* { return new Screen(nav); });
        }
    }
    navigator.set_end_program_handler([&ends] { ++ends; });
    navigator.resize(1280, 720);
    navigator.show();
    navigator.activateWindow();
    return QTest::qWaitForWindowActive(&navigator);
}

}  // namespace kv::testing
