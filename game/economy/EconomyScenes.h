#pragma once
// Scenes that show one economy screen each, on their own, for looking at them in the window and for the window's
// tests: "EconomyShop", "EconomyGolfBag", "EconomyAvatars", "EconomyLevelUp" (the profile figures and the level-up
// popup of the next level as the level check would fill it) "EconomyFreeStuff" and "EconomyDaily". The first scene's
// parts come with each, so a script can buy, watch and claim in them. Registered once per process.
namespace golf {

void RegisterEconomyScenes();

}  // namespace golf
