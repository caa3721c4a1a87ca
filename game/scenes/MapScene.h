#pragma once
// The scene "MapScene": the level map. One page per map of the level catalogue, in catalogue order and in its
// world's look, scrolled sideways; on each page a winding path joins its eight level buttons (named
// "MapLevel{n}"), each with three stars and the level number. Pressing an open level shows the "LoadPanel" node
// with the level panel, whose play control loads "SingleMatchMode"; a locked one shows "Level Locked". The map
// opens on the page of the level last opened.
namespace eng {
class World;
}

namespace golf {

struct MapScene {
    static constexpr const char* Name = "MapScene";

    static void Build(eng::World& world);
    // Registers the builder under Name, with the marker's "JellyButtonIdle" animation and the debug actions
    // "UpdateScore" (old stroke counts to stars) and "SetParTable" that run the map's profile conversions.
    static void Register();
};

}  // namespace golf
