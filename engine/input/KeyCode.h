#pragma once
// The keys the game and the UI read. Escape doubles as the phone's back button.
namespace eng {

enum class KeyCode { None, Escape, Return, Backspace, Tab, Space, Left, Right, Up, Down, Count };

}  // namespace eng
