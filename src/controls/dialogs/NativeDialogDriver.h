#pragma once

// Runs a task dialog as the operating system's: translates its settings, and the system's notifications back into
// its events.

#include "platform/NativeTaskDialog.h"

namespace korvale {

class TnvCustomTaskDialog;

class TNativeDialogDriver {
public:
    explicit TNativeDialogDriver(TnvCustomTaskDialog& dialog);

    int Execute();

    TNativeDialogConfig Config() const;

    /// False keeps the dialog open, as it also stays when a handler throws.
    bool Notify(const TNativeDialogNotification& notification) noexcept;

private:
    bool Dispatch(const TNativeDialogNotification& notification);
    void Created();
    void Tick();

    TnvCustomTaskDialog& FDialog;
};

} // namespace korvale
