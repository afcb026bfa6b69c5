// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The look of Kestrelvaine.
//
// A night-blue table (background, panels a step lighter) under warm gold
// accents; the pictures in images/ are drawn in the same palette: flat
// colours with a 6 px dark-ink outline at 256 px, light from the top-left,
// figures standing on a soft shadow. Mana is blue (a drop), red (a flame)
// and yellow (a sun), always told apart by shape as well as colour.
//
// Cards take the exact X11 colour of their tint on their face; card_tint()
// pairs each tint with the text colour that reads on it: the dark ink where
// that reaches a WCAG contrast of 4.5:1, otherwise black or white, whichever
// contrasts more. The ratios are noted beside each entry.
//
// Plain values only, so the rules library and tests can use them too; the
// widgets turn them into QColor.

#include <array>
#include <cstddef>
#include <string_view>

namespace kv::theme {

struct Rgb {
    int r, g, b;
};

struct Rgba {
    int r, g, b, a;  // a: 0 transparent .. 255 opaque
};

constexpr bool operator==(Rgb x, Rgb y) {
    return x.r == y.r && x.g == y.g && x.b == y.b;
}
constexpr bool operator!=(Rgb x, Rgb y) {
    return !(x == y);
}

// "#rrggbb" for style sheets and rich text.
constexpr std::array<char, 8> hex(Rgb c) {
    constexpr std::string_view digits = "0123456789abcdef";
    return {'#',
            digits[(c.r >> 4) & 15],
            digits[c.r & 15],
            digits[(c.g >> 4) & 15],
            digits[c.g & 15],
            digits[(c.b >> 4) & 15],
            digits[c.b & 15],
            '\0'};
}

// --- palette -------------------------------------------------------------
// Contrast of the text colours: text 11.0:1 on background, 8.8:1 on panel;
// text_muted 5.8 / 4.6; accent 7.1 / 5.7; danger 5.7 / 4.5; success 7.0 / 5.6;
// disabled_text 5.3:1 on disabled, the face of a control that cannot be used.
inline constexpr Rgb ink{0x1c, 0x17, 0x26};         // outlines, dark text on light faces
inline constexpr Rgb background{0x24, 0x33, 0x42};  // the table behind every screen
inline constexpr Rgb panel{0x2f, 0x42, 0x56};       // mage panels, popups, lists
inline constexpr Rgb panel_border{0x16, 0x20, 0x2a};
inline constexpr Rgb text{0xe8, 0xed, 0xf2};
inline constexpr Rgb text_muted{0x9f, 0xb0, 0xc0};
inline constexpr Rgb accent{0xf2, 0xb6, 0x32};         // gold: hover, titles, gold amounts
inline constexpr Rgb focus{0x6c, 0xe4, 0xff};          // the keyboard's ring, unlike any hover
inline constexpr Rgb disabled{0x50, 0x5c, 0x69};       // fill of a disabled control, not text
inline constexpr Rgb disabled_text{0xdd, 0xe3, 0xe9};  // a disabled control's caption
inline constexpr Rgb danger{0xff, 0x8a, 0x7e};         // damage, fallen mages, warnings
inline constexpr Rgb success{0x6f, 0xd4, 0x6a};        // victory, mana gained

// The mana colours as the pictures draw them (counters, badges).
inline constexpr Rgb mana_blue{0x3d, 0x78, 0xd8};
inline constexpr Rgb mana_red{0xd9, 0x41, 0x3a};
inline constexpr Rgb mana_yellow{0xf5, 0xc9, 0x3a};

// --- overlays --------------------------------------------------------------
// Laid over a whole card: grey while it cannot be played, light green while
// it is selected in the deck editor. Both half transparent.
inline constexpr Rgba disabled_overlay{128, 128, 128, 128};
inline constexpr Rgba selected_overlay{176, 224, 176, 128};

// --- card and button tints -----------------------------------------------
struct Tint {
    Rgb face;
    Rgb text;
};

inline constexpr Rgb white{0xff, 0xff, 0xff};
inline constexpr Rgb black{0x00, 0x00, 0x00};

struct NamedTint {
    std::string_view x11_name;
    Tint tint;
};

// X11 colour values (so "green" is 00ff00 and "purple" a020f0, unlike the web
// colours of the same names).
inline constexpr std::array<NamedTint, 18> tints{{
    {"white", {{0xff, 0xff, 0xff}, ink}},       // 17.5:1
    {"peachpuff", {{0xff, 0xda, 0xb9}, ink}},   // 13.3:1
    {"orangered", {{0xff, 0x45, 0x00}, ink}},   //  5.1:1
    {"red", {{0xff, 0x00, 0x00}, black}},       //  5.3:1 (ink 4.4, white 4.0)
    {"blue", {{0x00, 0x00, 0xff}, white}},      //  8.6:1
    {"yellow", {{0xff, 0xff, 0x00}, ink}},      // 16.3:1
    {"teal", {{0x00, 0x80, 0x80}, white}},      //  4.8:1 (black 4.4)
    {"violet", {{0xee, 0x82, 0xee}, ink}},      //  7.6:1
    {"magenta", {{0xff, 0x00, 0xff}, ink}},     //  5.6:1
    {"chartreuse", {{0x7f, 0xff, 0x00}, ink}},  // 13.5:1
    {"green", {{0x00, 0xff, 0x00}, ink}},       // 12.8:1
    {"purple", {{0xa0, 0x20, 0xf0}, white}},    //  5.3:1
    {"orange", {{0xff, 0xa5, 0x00}, ink}},      //  8.9:1
    {"cyan", {{0x00, 0xff, 0xff}, ink}},        // 14.0:1
    {"gold", {{0xff, 0xd7, 0x00}, ink}},        // 12.5:1
    {"gray", {{0xbe, 0xbe, 0xbe}, ink}},        //  9.4:1
    {"grey", {{0xbe, 0xbe, 0xbe}, ink}},        //  9.4:1
    {"skyblue", {{0x87, 0xce, 0xeb}, ink}},     // 10.1:1 (the blue shop upgrade)
}};

inline constexpr Tint default_tint{white, ink};

namespace detail {
constexpr char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// X11 colour names ignore case and spaces ("Sky Blue" is "skyblue").
constexpr bool same_x11_name(std::string_view given, std::string_view known) {
    std::size_t k = 0;
    for (char c : given) {
        if (c == ' ')
            continue;
        if (k == known.size() || lower(c) != known[k])
            return false;
        ++k;
    }
    return k == known.size();
}
}  // namespace detail

// Face and text colour for an X11 tint name; an unknown name gives a white
// face with dark text.
constexpr Tint card_tint(std::string_view x11_name) {
    for (const NamedTint& t : tints) {
        if (detail::same_x11_name(x11_name, t.x11_name))
            return t.tint;
    }
    return default_tint;
}

}  // namespace kv::theme
