#pragma once

// The number with which a modal form closes: those of the message dialog's buttons, and three more.

#include "common/ui/MessageTypes.h"

namespace korvale {

using TModalResult = int;

inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrClose = 8;

} // namespace korvale
