#include "core/markup.h"

#include <cctype>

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

// The HTML for one tag, or nothing when the text between brackets is not a tag we know.
bool tag_html(std::string_view tag, std::string& out) {
    if (tag == "lb")
        return out += "[", true;
    if (tag == "rb")
        return out += "]", true;
    if (tag == "/color")
        return out += "</span>", true;
    if (tag.substr(0, 6) == "color=" && is_colour_name(tag.substr(6))) {
        out += "<span style=\"color:";
        out += tag.substr(6);
        out += "\">";
        return true;
    }
    if (tag.substr(0, 6) == "table=") {
        out += "<table cellspacing=\"0\" cellpadding=\"4\" width=\"100%\"><tr>";
        return true;
    }
    if (tag == "/table")
        return out += "</tr></table>", true;
    if (tag == "cell")
        return out += "<td>", true;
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
    std::size_t i = 0;
    while (i < markup.size()) {
        char c = markup[i];
        if (c == '[') {
            std::size_t close = markup.find(']', i + 1);
            if (close != std::string_view::npos &&
                tag_html(markup.substr(i + 1, close - i - 1), out)) {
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
