// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kv {

// The colour names of the game's markup (status log, statistics) as the rich-text views
// show them: the hue each name promises, light enough to read on the dark panel and
// background. The plain CSS red (2.6:1 on the panel) and gray (2.6:1) are too dark there,
// so they take a lighter shade of the same hue.
struct MarkupColour {
    std::string_view name;
    std::string_view css;
};

inline constexpr std::array<MarkupColour, 5> kMarkupColours{{
    {"lime", "#00ff00"},    //  7.5:1 on panel, 9.4:1 on background
    {"red", "#ff8c8c"},     //  4.6:1, 5.8:1
    {"yellow", "#ffff00"},  //  9.6:1, 12.0:1
    {"aqua", "#00ffff"},    //  8.2:1, 10.3:1
    {"gray", "#bebebe"},    //  5.5:1, 6.9:1
}};

// The game writes its status log and statistics in a small bracket markup: colour spans
// [color=NAME]…[/color], tables [table=N]…[/table] of [cell]…[/cell], [indent]…[/indent] and
// [center]…[/center].

// Makes a text that came from a player or a file safe to put into markup: its brackets
// become the tokens [lb] and [rb], which the converter shows as literal brackets.
std::string escape_markup(std::string_view text);

// Turns the markup into the rich-text HTML that Qt's text views show. Everything that is
// not a known tag is shown as typed, HTML specials included; line breaks become <br>.
std::string markup_to_html(std::string_view markup);

}  // namespace kv
