// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/core/record.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace kv {

int get_int(const Record& record, std::string_view key) {
    auto it = record.find(key);
    if (it == record.end() || !it->is_number()) {
        return 0;
    }
    return it->get<int>();
}

std::string get_text(const Record& record, std::string_view key, std::string fallback) {
    auto it = record.find(key);
    return it == record.end() || !it->is_string() ? fallback : it->get<std::string>();
}

void normalize_whole_numbers(Record& record) {
    if (record.is_number_float()) {
        double value = record.get<double>();
        constexpr double kLow = static_cast<double>(std::numeric_limits<std::int64_t>::min());
        constexpr double kHigh = static_cast<double>(std::numeric_limits<std::int64_t>::max());
        if (std::isfinite(value) && std::trunc(value) == value && value >= kLow && value < kHigh) {
            record = static_cast<std::int64_t>(value);
        }
    } else if (record.is_structured()) {
        for (Record& child : record) {
            normalize_whole_numbers(child);
        }
    }
}

}  // namespace kv
