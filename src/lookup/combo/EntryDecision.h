#pragma once

// What becomes the value of a lookup combo box when its entry ends: the highlighted row, the text, or nothing.

#include "controls/combos/DropDownEdit.h"

namespace korvale {

/// What ends the entry.
enum class TVoSelectionMethod {
    dsmNone,
    dsmExternal,
    dsmDataHost,
    dsmEnter,
    dsmTab,
    dsmShiftTab,
    dsmMouseSelect,
    dsmFocusChange
};

enum class TVoEntryOutcome { eoUnchanged, eoRow, eoText, eoNoMatch };

struct TVoEntryDecision {
    TVoSelectionMethod Method = TVoSelectionMethod::dsmNone;
    /// The popup is open, so the user means its row even without having typed.
    bool Force = false;
    bool IsModified = false;
    /// The lookup for this entry ran only now, so the user has had no chance to turn its row down.
    bool PendingLookupWasRun = false;
    bool HasActiveRow = false;
    bool IsEmpty = false;
    bool IsFreeEntry = false;
    bool AutoLookupEnabled = true;

    TVoEntryOutcome Outcome() const;
};

/// Whether the value comes from the program or from a cell, and not from the user.
bool IsFromOutside(TVoSelectionMethod method);

TCloseUpReason CloseUpReasonOf(TVoSelectionMethod method);

} // namespace korvale
