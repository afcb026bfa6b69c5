// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kv {

// Whether the game may open `path` to read or replace it: yes for a regular file (or a link
// to one) and for nothing there at all; no for anything else (a FIFO, which would hold the
// game until something wrote to it, a device, a folder). Something else is told of once per
// path on standard error, as the game's `what` ("settings file"), and then left alone.
bool may_open(const QString& path, const char* what);

}  // namespace kv
