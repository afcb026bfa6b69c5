// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/markup.h"

#include <cctype>
#include <vector>

namespace kv {

namespace {

void append_escaped_html(std::string& out, char c) {
    switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\n':
            out += "<br>";
            break;
        default:
            out += c;
    }
}

bool is_colour_name(std::string_view name) {
    if (name.empty() || name.size() > 20)
        return false;
    for (char c : name) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// The game's own colour names take the shade that reads on the dark panels; any other
// name is handed to the rich-text view as it stands.
std::string css_colour(std::string_view name) {
    for (const MarkupColour& colour : kMarkupColours) {
        if (colour.name == name)
            return std::string(colour.css);
    }
    return std::string(name);
}

// An open [table=N]: its width and how many cells it has begun.
struct Table {
    int columns;
    int cells;
};

int table_columns(std::string_view digits) {
    int columns = 0;
    for (char c : digits) {
        if (c < '0' || c > '9' || columns > 99)
            return 0;
        columns = columns * 10 + (c - '0');
    }
    return columns;
}

// The HTML for one tag, or nothing when the text between brackets is not a tag we know.
bool tag_html(std::string_view tag, std::string& out, std::vector<Table>& tables) {
    if (tag == "lb")
        return out += "[", true;
    if (tag == "rb")
        return out += "]", true;
    if (tag == "/color")
        return out += "</span>", true;
    if (tag.substr(0, 6) == "color=" && is_colour_name(tag.substr(6))) {
        out += "<span style=\"color:";
        out += css_colour(tag.substr(6));
        out += "\">";
        return true;
    }
    if (tag.substr(0, 6) == "table=") {
        int columns = table_columns(tag.substr(6));
        if (columns <= 0)
            return false;
        tables.push_back({columns, 0});
        out += "<table cellspacing=\"0\" cellpadding=\"4\"><tr>";
        return true;
    }
    if (tag == "/table") {
        if (!tables.empty())
            tables.pop_back();
        return out += "</tr></table>", true;
    }
    if (tag == "cell") {
        // Cells fill a table's rows N at a time.
        if (!tables.empty() && tables.back().cells++ > 0 &&
            (tables.back().cells - 1) % tables.back().columns == 0) {
            out += "</tr><tr>";
        }
        return out += "<td>", true;
    }
    if (tag == "/cell")
        return out += "</td>", true;
    if (tag == "indent")
        return out += "<div style=\"margin-left:24px\">", true;
    if (tag == "/indent")
        return out += "</div>", true;
    if (tag == "center")
        return out += "<div align=\"center\">", true;
    if (tag == "/center")
        return out += "</div>", true;
    return false;
}

}  // namespace

std::string escape_markup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[') {
            out += "[lb]";
        } else if (c == ']') {
            out += "[rb]";
        } else {
            out += c;
        }
    }
    return out;
}

std::string markup_to_html(std::string_view markup) {
    std::string out;
    out.reserve(markup.size() + markup.size() / 2);
    std::vector<Table> tables;
    std::size_t i = 0;
    while (i < markup.size()) {
        char c = markup[i];
        if (c == '[') {
            std::size_t close = markup.find(']', i + 1);
            if (close != std::string_view::npos &&
                tag_html(markup.substr(i + 1, close - i - 1), out, tables)) {
                i = close + 1;
                continue;
            }
        }
        append_escaped_html(out, c);
        ++i;
    }
    return out;
}

}  // namespace kv
