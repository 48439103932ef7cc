#pragma once

// The border between the host and the library. No exception crosses it, and neither does a floating-point mode.

#include "library/Library.h"
#include "platform/Exception.h"

#include <functional>

namespace korvale {

// Runs the work and leaves the calling thread's error text empty, or with the message of what the work raised.
void RunExport(const std::function<void(TThreadResults& results)>& work) noexcept;

const char16_t* LastErrorText() noexcept;

} // namespace korvale
