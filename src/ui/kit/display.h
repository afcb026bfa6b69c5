// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "ui/kit/application.h"

namespace kv {

// Makes the program's application object, which opens the display. Where no display can be
// opened (DISPLAY unset, or naming a display that cannot be reached), Qt would abort the
// program with advice to reinstall it; here the program says plainly on standard error that
// no display could be opened, and which one it tried, and ends with exit status 1.
std::unique_ptr<Application> open_display(int& argc, char** argv);

}  // namespace kv
