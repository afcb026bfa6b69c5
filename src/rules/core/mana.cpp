#include "rules/core/mana.h"

namespace kv {

std::string_view mana_color_name(ManaColor color) {
    switch (color) {
        case ManaColor::blue:
            return "blue";
        case ManaColor::red:
            return "red";
        case ManaColor::yellow:
            return "yellow";
    }
    return "blue";
}

std::optional<ManaColor> mana_color_from_name(std::string_view name) {
    for (ManaColor color : kManaColors) {
        if (mana_color_name(color) == name) {
            return color;
        }
    }
    return std::nullopt;
}

}  // namespace kv
