#pragma once

// What a lookup combo box is in the middle of. A state lasts as long as the guard that entered it.

#include <QFlags>
#include <QScopeGuard>

namespace korvale {

enum class TVoInternalLookupState {
    disInternalSetEditValue = 1 << 0, ///< The control sets its own value.
    disExternalSetEditValue = 1 << 1, ///< A value from outside is being looked up.
    disDistinctOnlyNeeded = 1 << 2, ///< Only the row of the value is wanted.
    disValueSetByText = 1 << 3, ///< The value is looked for in the search fields.
    disInPerformLookup = 1 << 4,
    disDontPerformLookup = 1 << 5,
    disInEntrySelection = 1 << 6,
    disStoringLookupResult = 1 << 7,
    disClosingUp = 1 << 8,
    disInSetEditValueEx = 1 << 9,
};

class TVoInternalLookupStates {
public:
    bool Has(TVoInternalLookupState state) const { return FStates.testFlag(state); }

    /// With a false `condition` the state stays as it is.
    [[nodiscard]] auto Enter(TVoInternalLookupState state, bool condition = true)
    {
        const bool wasSet = Has(state);
        FStates.setFlag(state, wasSet || condition);
        return qScopeGuard([this, state, wasSet] { FStates.setFlag(state, wasSet); });
    }

private:
    QFlags<TVoInternalLookupState> FStates;
};

} // namespace korvale
