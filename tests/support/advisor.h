// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include "ui/kit/settings.h"
#include "ui/kit/sliced_run.h"

namespace kv::testing {

// Drives the event loop until no sliced run (the advisor's look ahead) has work under way, as
// the game runs them: a slice on each turn of the loop. False when work is still running
// after far more turns than any search takes.
inline bool run_sliced_work() {
    for (int turn = 0; turn < 100000 && SlicedRun::any_running(); ++turn) {
        QApplication::processEvents();
    }
    QApplication::processEvents();
    return !SlicedRun::any_running();
}

// The chance to win shown or hidden for one test; the preference as it was comes back after.
class OddsShown {
  public:
    explicit OddsShown(bool shown = true) { set(shown); }

    void set(bool shown) {
        kept_.change([shown](Preferences& p) { p.show_odds = shown; });
    }

  private:
    ScopedPreferences kept_;
};

}  // namespace kv::testing
