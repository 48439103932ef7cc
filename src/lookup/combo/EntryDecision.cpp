#include "lookup/combo/EntryDecision.h"

namespace korvale {

using enum TVoSelectionMethod;

namespace {

bool IsLeaving(TVoSelectionMethod method)
{
    return method == dsmTab || method == dsmShiftTab || method == dsmFocusChange;
}

} // namespace

TVoEntryOutcome TVoEntryDecision::Outcome() const
{
    using enum TVoEntryOutcome;
    if (!(Force && HasActiveRow) && !IsModified && (Method == dsmEnter || IsLeaving(Method)))
        return eoUnchanged;

    // While lookups are off, the rows in a closed popup are those of an earlier entry.
    const bool rowIsMeant = Force || PendingLookupWasRun || (!IsFreeEntry && AutoLookupEnabled);
    if (HasActiveRow && rowIsMeant)
        return eoRow;
    return IsEmpty || IsFreeEntry || !AutoLookupEnabled ? eoText : eoNoMatch;
}

bool IsFromOutside(TVoSelectionMethod method)
{
    return method == dsmExternal || method == dsmDataHost;
}

TCloseUpReason CloseUpReasonOf(TVoSelectionMethod method)
{
    if (method == dsmEnter || method == dsmMouseSelect)
        return TCloseUpReason::crEnter;
    return IsLeaving(method) ? TCloseUpReason::crTab : TCloseUpReason::crClose;
}

} // namespace korvale
