/*
 * Runs one table of entry states through TVoEntryDecision::Outcome, with no form, popup or server
 * involved. Each row sets just the members that matter to it, leaves the others at their defaults,
 * and names the outcome it expects: the active row, the typed text, no match, or an unchanged
 * entry.
 */
#include "lookup/combo/EntryDecision.h"

#include <gtest/gtest.h>

namespace korvale {
namespace {

using enum TVoSelectionMethod;
using enum TVoEntryOutcome;

TEST(EntryDecision, ChoosesBetweenTheRowTheTextAndNothing)
{
    const struct {
        const char* Name;
        // The rows use designated initializers, which C++ accepts only in declaration order, so
        // reordering the members of TVoEntryDecision breaks them.
        TVoEntryDecision Entry;
        TVoEntryOutcome Expected;
    } cases[] = {
        {"passing through", {.Method = dsmTab, .HasActiveRow = true}, eoUnchanged},
        {"open popup, nothing typed", {.Method = dsmTab, .Force = true, .HasActiveRow = true}, eoRow},
        {"open popup, nothing typed, no row", {.Method = dsmEnter, .Force = true, .IsFreeEntry = true}, eoUnchanged},
        {"from outside, unknown", {.Method = dsmExternal, .PendingLookupWasRun = true}, eoNoMatch},
        {"match, popup closed", {.Method = dsmFocusChange, .IsModified = true, .HasActiveRow = true}, eoRow},
        {"no match", {.Method = dsmEnter, .Force = true, .IsModified = true}, eoNoMatch},
        {"emptied", {.Method = dsmEnter, .IsModified = true, .IsEmpty = true}, eoText},
        {"free entry, popup dismissed",
            {.Method = dsmEnter, .IsModified = true, .HasActiveRow = true, .IsFreeEntry = true}, eoText},
        {"free entry, quicker than the lookup",
            {.Method = dsmEnter,
                .IsModified = true,
                .PendingLookupWasRun = true,
                .HasActiveRow = true,
                .IsFreeEntry = true},
            eoRow},
        {"lookups off, an earlier row",
            {.Method = dsmEnter, .IsModified = true, .HasActiveRow = true, .AutoLookupEnabled = false}, eoText},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the name tells the failing rows apart.
    for (const auto& row : cases)
        EXPECT_EQ(row.Entry.Outcome(), row.Expected) << row.Name;
}

} // namespace
} // namespace korvale
