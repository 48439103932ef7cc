#pragma once

// The keys that controls treat alike wherever they are pressed.

class QKeyEvent;

namespace korvale {

/// Return or the keypad's Enter.
bool IsEnterKey(const QKeyEvent& key);
/// Tab or Shift+Tab, without Ctrl or Alt.
bool IsTabKey(const QKeyEvent& key);

} // namespace korvale
