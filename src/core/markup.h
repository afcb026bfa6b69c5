#pragma once

#include <string>
#include <string_view>

namespace kv {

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
