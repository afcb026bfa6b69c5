// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/markup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/kit/theme.h"

namespace kv {
namespace {

TEST(Markup, TagsBecomeHtmlAndEverythingElseShowsAsTyped) {
    const std::pair<const char*, const char*> cases[] = {
        {"[color=lime]  ---  Start Turn:[/color] Red Mage\n",
         "<span style=\"color:#00ff00\">  ---  Start Turn:</span> Red Mage<br>"},
        // A colour the game does not use goes to the view by its name.
        {"[color=orange]x[/color]", "<span style=\"color:orange\">x</span>"},
        {"a < b & c > \"d\"", "a &lt; b &amp; c &gt; &quot;d&quot;"},
        {"[b]bold?[/b] [color=red", "[b]bold?[/b] [color=red"},
        {"[color=red;x:y]z", "[color=red;x:y]z"},
        {"[table=2][cell]A[/cell][cell][center]1[/center][/cell][/table]",
         "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td>A</td><td><div "
         "align=\"center\">1</div></td></tr></table>"},
        // Cells fill the rows N at a time; a nested table counts its own cells.
        {"[table=2][cell]a[/cell][cell]b[/cell][cell]c[/cell][/table]",
         "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td>a</td><td>b</td></tr><tr><td>c</td>"
         "</tr></table>"},
        {"[table=1][cell][table=2][cell]x[/cell][cell]y[/cell][/table][/cell][cell]z[/cell][/"
         "table]",
         "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td><table cellspacing=\"0\" "
         "cellpadding=\"4\"><tr><td>x</td><td>y</td></tr></table></td></tr><tr><td>z</td></tr></"
         "table>"},
        {"[table=x]", "[table=x]"},
        {"[indent]x[/indent]", "<div style=\"margin-left:24px\">x</div>"},
    };
    for (auto [markup, html] : cases)
        EXPECT_EQ(markup_to_html(markup), html) << markup;
}

TEST(Markup, EscapedNamesShowLiterally) {
    std::string name = "<b>Zed [color=red]";
    std::string escaped = escape_markup(name);
    EXPECT_EQ(escaped, "<b>Zed [lb]color=red[rb]");
    EXPECT_EQ(markup_to_html("[color=yellow]" + escaped + "[/color]"),
              "<span style=\"color:#ffff00\">&lt;b&gt;Zed [color=red]</span>");
    EXPECT_EQ(markup_to_html(escape_markup("[lb]")), "[lb]");
}

// WCAG relative luminance and contrast ratio.
double luminance(theme::Rgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(theme::Rgb a, theme::Rgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Hue in degrees and saturation (0..1) of a colour.
std::pair<double, double> hue_and_saturation(theme::Rgb c) {
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double d = hi - lo;
    if (d == 0)
        return {0.0, 0.0};
    double hue = hi == r   ? std::fmod((g - b) / d, 6.0)
                 : hi == g ? (b - r) / d + 2
                           : (r - g) / d + 4;
    hue *= 60;
    return {hue < 0 ? hue + 360 : hue, d / hi};
}

// The colour a span of this markup is shown in, read back from the HTML.
theme::Rgb shown_colour(const std::string& name) {
    const std::string html = markup_to_html("[color=" + name + "]5 damage[/color]");
    const std::string prefix = "<span style=\"color:#";
    EXPECT_EQ(html.substr(0, prefix.size()), prefix) << html;
    const std::string digits = html.substr(prefix.size(), 6);
    const int value = std::stoi(digits, nullptr, 16);
    return {(value >> 16) & 255, (value >> 8) & 255, value & 255};
}

// The log and the statistics are read on the dark panel: every colour the game writes must
// keep the hue its name promises and still reach a contrast of 4.5:1 there.
TEST(Markup, TheGamesColoursKeepTheirHueAndReadOnTheDarkPanels) {
    struct Case {
        const char* name;
        theme::Rgb named;  // what the name means in CSS
    };
    const Case cases[] = {
        {"lime", {0x00, 0xff, 0x00}}, {"red", {0xff, 0x00, 0x00}},  {"yellow", {0xff, 0xff, 0x00}},
        {"aqua", {0x00, 0xff, 0xff}}, {"gray", {0x80, 0x80, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const theme::Rgb shown = shown_colour(c.name);
        EXPECT_GE(contrast(shown, theme::panel), 4.5);
        EXPECT_GE(contrast(shown, theme::background), 4.5);
        const auto [hue, saturation] = hue_and_saturation(shown);
        const auto [named_hue, named_saturation] = hue_and_saturation(c.named);
        if (named_saturation == 0) {
            EXPECT_EQ(saturation, 0) << "a grey stays a grey";
        } else {
            EXPECT_NEAR(hue, named_hue, 1.0);
            EXPECT_GE(saturation, 0.4) << "still plainly coloured";
        }
        // Tinted text must still stand apart from the log's plain text.
        EXPECT_NE(shown, theme::text);
    }
}

}  // namespace
}  // namespace kv
