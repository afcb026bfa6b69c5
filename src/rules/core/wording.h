// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text the player reads, under a context that groups it for the translator. In the
// code it is the English text itself; the translation tools read it as QT_TRANSLATE_NOOP
// (`lupdate -tr-function-alias QT_TRANSLATE_NOOP+=KV_TR_NOOP`), so the rules stay free of Qt
// while their texts reach the translation files.
#define KV_TR_NOOP(context, text) text

namespace kv {

// How the texts that the rules write for the player read. By default every text reads as its
// English source, exactly as written; the game hands in a lookup that asks its translations.
// The console's lines, the save files and the card ids never pass through here.
class Wording {
  public:
    // The translation of `source` under `context`, or `source` itself when there is none.
    using Lookup = std::string (*)(const char* context, const char* source);

    Wording() = default;
    explicit Wording(Lookup lookup) : lookup_(lookup) {}

    // Called with literal texts, so the translation tools find them where they are used.
    std::string translate(const char* context, const char* source) const;
    // A text that a catalogue holds (a card's or an enemy's name), marked where it is defined.
    std::string catalogue(const char* context, const std::string& source) const {
        return translate(context, source.c_str());
    }

  private:
    Lookup lookup_ = nullptr;
};

// Puts the arguments in for %1 … %9 in one pass, so an argument that holds "%2" itself (a name
// the player typed) stays as it is. A % that is not followed by the number of an argument
// stays too.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace kv
