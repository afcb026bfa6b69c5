// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace kv {

// One stat upgrade the shop sells. The name is also its key and the identity of its button;
// the player reads it translated, under the context "Upgrade".
struct UpgradeOption {
    std::string upgrade_name;
    int upgrade_cost;
    std::string upgrade_effect;  // "add_hp", "add_speed", "add_bp", "add_rp" or "add_yp"
    int upgrade_effect_amount;
    std::string shop_button_color;
};

// The five upgrades, in the shop's order.
const std::vector<UpgradeOption>& shop_upgrade_options();

}  // namespace kv
