// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the game's markup, and as a name a player typed.
//
// Markup: every '<', '>', '"' and '&' of the HTML belongs to one of the converter's own tags
// or entities, so nothing in the text can open a tag or an attribute of its own.
// A typed name: escaped and converted, its HTML holds no tag but line breaks, and read back
// as plain text it is the name exactly as typed.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/core/markup.h"

namespace {

// The converter's tags, but for the colour span, whose colour is checked apart.
constexpr std::string_view kTags[] = {
    "<br>",
    "</span>",
    "<table cellspacing=\"0\" cellpadding=\"4\"><tr>",
    "</tr><tr>",
    "</tr></table>",
    "<td>",
    "</td>",
    "<div style=\"margin-left:24px\">",
    "<div align=\"center\">",
    "</div>",
};
constexpr std::string_view kColourSpan = "<span style=\"color:";
constexpr std::string_view kEntities[] = {"&lt;", "&gt;", "&amp;", "&quot;"};

void fail(const char* what, std::string_view html) {
    std::fprintf(stderr, "markup: %s in: %.*s\n", what, static_cast<int>(html.size()), html.data());
    std::abort();
}

bool starts_with(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.compare(at, prefix.size(), prefix) == 0;
}

bool colour_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

// The length of the tag or entity at `at`, or 0 when there is none of the converter's.
std::size_t own_markup_at(std::string_view html, std::size_t at) {
    for (std::string_view tag : kTags) {
        if (starts_with(html, at, tag))
            return tag.size();
    }
    for (std::string_view entity : kEntities) {
        if (starts_with(html, at, entity))
            return entity.size();
    }
    if (starts_with(html, at, kColourSpan)) {
        std::size_t end = at + kColourSpan.size();
        while (end < html.size() && colour_character(html[end]))
            ++end;
        if (end > at + kColourSpan.size() && starts_with(html, end, "\">"))
            return end + 2 - at;
    }
    return 0;
}

void check_only_own_markup(std::string_view html) {
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '<' || c == '&') {
            const std::size_t length = own_markup_at(html, i);
            if (length == 0)
                fail("a '<' or '&' of the text reached the HTML", html);
            i += length;
        } else if (c == '>' || c == '"') {
            fail("a '>' or '\"' of the text reached the HTML", html);
        } else {
            ++i;
        }
    }
}

// The text a rich-text view shows for HTML that holds only line breaks and entities.
std::string plain_text(std::string_view html) {
    std::string text;
    std::size_t i = 0;
    while (i < html.size()) {
        if (starts_with(html, i, "<br>")) {
            text += '\n';
            i += 4;
        } else if (starts_with(html, i, "&lt;")) {
            text += '<';
            i += 4;
        } else if (starts_with(html, i, "&gt;")) {
            text += '>';
            i += 4;
        } else if (starts_with(html, i, "&amp;")) {
            text += '&';
            i += 5;
        } else if (starts_with(html, i, "&quot;")) {
            text += '"';
            i += 6;
        } else if (html[i] == '<' || html[i] == '&') {
            fail("an escaped name made a tag", html);
        } else {
            text += html[i++];
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    check_only_own_markup(kv::markup_to_html(text));

    const std::string html = kv::markup_to_html(kv::escape_markup(text));
    check_only_own_markup(html);
    if (plain_text(html) != text)
        fail("an escaped name does not show as typed", html);
    return 0;
}
