// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/data/shop_upgrades.h"

#include "rules/core/wording.h"

namespace kv {

const std::vector<UpgradeOption>& shop_upgrade_options() {
    static const std::vector<UpgradeOption> options = {
        {KV_TR_NOOP("Upgrade", "+10 Max HP"), 10, "add_hp", 10, "black"},
        {KV_TR_NOOP("Upgrade", "+1 Speed"), 10, "add_speed", 1, "black"},
        {KV_TR_NOOP("Upgrade", "+1 Blue Power"), 10, "add_bp", 1, "blue"},
        {KV_TR_NOOP("Upgrade", "+1 Red Power"), 10, "add_rp", 1, "red"},
        {KV_TR_NOOP("Upgrade", "+1 Yellow Power"), 10, "add_yp", 1, "yellow"},
    };
    return options;
}

}  // namespace kv
