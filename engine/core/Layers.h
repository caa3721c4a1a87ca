#pragma once
// Physics layers: the engine's built-in ones by number and name, and the masks built from layers. A game numbers
// its own layers from 8 up and keeps their names itself.
#include <string_view>

namespace eng {

namespace layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int FirstGameLayer = 8;
}  // namespace layers

class LayerMask {
public:
    static constexpr int Everything = ~0;
    // The built-in layers only; -1 for any other name.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    static constexpr int Of(int layer) { return 1 << layer; }
    static constexpr bool Contains(int mask, int layer) { return (mask & (1 << layer)) != 0; }
};

}  // namespace eng
