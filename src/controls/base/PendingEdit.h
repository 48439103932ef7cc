#pragma once

// A button that never takes the focus leaves the focused editor's typing unposted; it asks for that here.

namespace korvale {

class IPendingEdit {
public:
    virtual ~IPendingEdit() = default;

    /// Validates and posts what the user changed, if anything. Throws if it is not valid.
    virtual void PostPendingEdit() = 0;
};

/// Asks the editor that has the focus, or whose inner edit has it.
void PostFocusedEdit();

} // namespace korvale
