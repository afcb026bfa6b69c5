// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;
class QTimer;

namespace kv {

// A one-shot timer for one of the game's pauses, `ms` long and owned by `parent`, so that it
// never fires once its owner is gone. It keeps time to the millisecond: Qt's default coarse
// timer may fire up to 5 % early or late, and a pause of 1.5 s would then last anything from
// 1.425 s to 1.575 s.
QTimer* make_pause_timer(int ms, QObject* parent);

}  // namespace kv
