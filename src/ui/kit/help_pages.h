// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QString>

namespace kv {

// One page of the help: its title (the entry in the page list) and its rich text, drawn with
// pictures of the game at `picture_px` pixels for the larger pictures.
struct HelpPage {
    QString title;
    QString (*html)(int picture_px);
};

// The pages, in the order the popup shows them.
const std::vector<HelpPage>& help_pages();

}  // namespace kv
