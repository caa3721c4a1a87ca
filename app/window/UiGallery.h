#pragma once
// A scene holding one of every kind of UI element the renderer draws: a popup that opens, buttons (one not
// interactable), toggles, a slider, a focused input field, a scroll view with more rows than fit, a canvas
// group at half alpha and a result panel whose stars appear. Registered as "WindowUiGallery" for looking at
// the UI renderer (`golf --run` with {"load": "WindowUiGallery"}) and for its tests.
namespace golf {

inline constexpr const char* kUiGalleryScene = "WindowUiGallery";
void RegisterUiGallery();

}  // namespace golf
