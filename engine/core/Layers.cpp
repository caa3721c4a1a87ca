/*
 * Translates between built-in layer numbers and their names by scanning one small table, matching
 * case and spaces exactly.
 */
#include "engine/core/Layers.h"

#include <array>
#include <utility>

namespace eng {
namespace {
// Number 3 has no entry, so LayerToName(3) gives an empty view, while NameToLayer("Water") gives
// 4.
constexpr std::array<std::pair<int, std::string_view>, 5> kNames{{
    {layers::Default, "Default"},
    {layers::TransparentFX, "TransparentFX"},
    {layers::IgnoreRaycast, "Ignore Raycast"},
    {layers::Water, "Water"},
    {layers::UI, "UI"},
}};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (auto& [layer, n] : kNames)
        if (n == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    for (auto& [l, n] : kNames)
        if (l == layer) return n;
    return {};
}

}  // namespace eng
