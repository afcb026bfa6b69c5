// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace kv {

// A card id that the catalogue does not hold reached a place that needs its definition.
// Save files are checked before use, so this marks a fault in the caller.
class UnknownCardError : public std::invalid_argument {
  public:
    explicit UnknownCardError(const std::string& card_id)
        : std::invalid_argument("unknown card id: \"" + card_id + "\""), card_id_(card_id) {}
    const std::string& card_id() const { return card_id_; }

  private:
    std::string card_id_;
};

}  // namespace kv
