// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include "ui/kit/sliding_panels.h"

namespace kv::testing {

// Lets the game come to rest: every slide finished, the queued events run and the screens
// left behind deleted, then what their deletion queued run too.
inline void settle() {
    SlidingPanels::finish_all_slides();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

}  // namespace kv::testing
