#pragma once
// Named physics layers and the masks built from them.
#include <string_view>

namespace eng {

namespace layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Ball = 8;
inline constexpr int GameOverTrigger = 9;
inline constexpr int AIZones = 10;
inline constexpr int Ground = 11;
}  // namespace layers

class LayerMask {
public:
    static constexpr int Everything = ~0;
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    static constexpr int Of(int layer) { return 1 << layer; }
    static constexpr bool Contains(int mask, int layer) { return (mask & (1 << layer)) != 0; }
};

}  // namespace eng
