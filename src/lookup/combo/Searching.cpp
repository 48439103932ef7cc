// The lookup combo box's lookups: when they start, and what they ask of the provider.

#include "common/hooks/RedirectedFunctions.h"
#include "dataset/Field.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/LookupGlobals.h"
#include "lookup/grid/Grid.h"
#include "lookup/grid/LookupCursor.h"
#include "lookup/grid/PopupWindow.h"
#include "platform/Format.h"
#include "platform/Literals.h"

#include <QApplication>

namespace korvale {

using enum TVoInternalLookupState;
using enum TVoSearchMode;

namespace {

// Stands in for a page while the grid is hidden, as its height then says nothing about how many
// rows will be seen.
constexpr int RowsOfHiddenGrid = 25;

/// A list of everything has no row that stands for the entry, and neither has a pattern.
bool PointsAtRow(const TVoDataProviderOpenParams& params)
{
    if (params.Filter.SearchMode != smFullTextSearch)
        return true;
    const QString text = VarToStr(params.Filter.Pattern);
    // With free entry, a text such as "AB%" is a pattern and leaves the grid's selection alone,
    // while "AB" moves it to the row found. Without free entry, "AB%" moves it too.
    return !text.isEmpty() && !(params.IsFreeEntry && (text.contains(u'%') || text.contains(u'_')));
}

/// Oracle has no empty text, and keeps a blank in its place.
bool IsOracleBlank(const TVoDataProviderOpenParams& params)
{
    // Only a single blank counts. Without a connection pool the pattern stays as it is.
    return params.ConnectionPool && params.ConnectionPool->ConnectionType() == TVoNativeConnectionType::ctOracle
        && params.Filter.Pattern == QVariant(u" "_s);
}

// The empty full-text pattern is also what PointsAtRow recognises as a list without a row for the
// entry.
void ListEverything(TVoDataProviderOpenParams::TFilter& filter)
{
    filter.Pattern = QString();
    filter.SearchMode = smFullTextSearch;
}

} // namespace

bool TVoCustomLookupComboBox::CanPerformLookup() const
{
    // The grid is asked for first, as there may be none. RunPendingLookup returns this answer too,
    // so it also affects how an entry is decided.
    return Grid() && !Lookup().IsUnassigned() && AutoLookupEnabled();
}

void TVoCustomLookupComboBox::StartTypingTimer(bool dropDown)
{
    // From here on the text is what counts, so the value must not serve as a pattern any more.
    FDataBindingValue = Unassigned();
    // A keystroke that asks for no popup keeps the wish of an earlier one, as long as the pause
    // after that one is still running.
    FDropsDownAfterTyping = dropDown || (FTypingTimer.isActive() && FDropsDownAfterTyping);
    FIsLookupPending = true;
    // Starting a running timer begins the pause anew, so a lookup waits for the last keystroke. At
    // 0 it runs as soon as the event loop is free.
    FTypingTimer.start(GetRedirectedFunctions().IsAutotest() ? 0 : Lookup().TypingTimeout);
}

void TVoCustomLookupComboBox::StopTypingTimer()
{
    FTypingTimer.stop();
    FIsLookupPending = false;
}

void TVoCustomLookupComboBox::TypingPaused()
{
    // The lookup stays pending here, so AcceptEntry can still run it.
    if (!isVisible())
        return;
    if (FDropsDownAfterTyping && !IsDetached() && Focused() && isActiveWindow())
        DropDown();
    else
        DoPerformLookup(false, -1);
}

bool TVoCustomLookupComboBox::RunPendingLookup()
{
    if (!FIsLookupPending)
        return false;
    // Only the timer stops. FIsLookupPending must stay set until OpenProvider has read it, or the
    // value might be looked up in place of the text.
    FTypingTimer.stop();
    // This lookup opens no popup that would call OnInitPopup, so the handler gets its chance to
    // change the data source here.
    if (const TEditEvent handler = Properties().OnInitPopup)
        handler(*this);
    DoPerformLookup(false, -1);
    // With lookups disabled, DoPerformLookup has returned at once. The decision must then not take
    // the grid's rows for the result of this text.
    return CanPerformLookup();
}

void TVoCustomLookupComboBox::DropDown()
{
    if (!CanDropDown() || !Focused())
        return;
    const TLookupCursor cursor;
    DoPerformLookup(true, -1);
}

void TVoCustomLookupComboBox::PerformLookup(TVoSearchMode mode, int initialRowCount)
{
    if (!IsDetached())
        return;
    // DoPerformLookup clears the pending flag only if it gets past its first check. This guard
    // also clears it when no lookup is possible.
    const auto typed = qScopeGuard([this] { StopTypingTimer(); });
    // Another mode does not clear the flag, so a text that is still waiting goes before the value.
    FIsLookupPending |= mode == smFullTextSearch;
    DoPerformLookup(false, initialRowCount);
}

void TVoCustomLookupComboBox::LookUpValue()
{
    // Makes SetValuePattern ask for the value's row alone, or for no rows if there is no value and
    // the grid is in its popup.
    const auto distinctOnly = FStates.Enter(disDistinctOnlyNeeded);
    DoPerformLookup(false, -1);
}

void TVoCustomLookupComboBox::DoPerformLookup(bool dropDown, int initialRowCount)
{
    if (!CanPerformLookup())
        return;
    Lookup().SetEditor(this);
    const auto performing = FStates.Enter(disInPerformLookup);
    // Runs on success and on failure, but not before OpenProvider, which needs the pending flag.
    // Emptying FOpenForPopup keeps a popup that did not open from leaving its lookup to a later
    // one.
    const auto done = qScopeGuard([this] {
        StopTypingTimer();
        FOpenForPopup = {};
    });
    // The arguments are captured by value, as the function is also kept in FOpenForPopup.
    const auto open = [=, this] { OpenProvider(dropDown, initialRowCount); };

    if (DroppedDown()) {
        FPopup->ShowLookupStarted();
        try {
            open();
        } catch (...) {
            // After a failed lookup the popup has no valid rows to offer, so it closes before the
            // error goes on.
            CloseUp(TCloseUpReason::crClose);
            throw;
        }
        FPopup->FitToRows();
    } else if (dropDown && !IsDetached() && isVisible() && isEnabled()) {
        // The popup appears with its first rows, in its final size.
        FOpenForPopup = open;
        ShowPopup();
    } else {
        // Also reached when a popup was asked for but the control is hidden, disabled or detached.
        // The rows then just fill the grid.
        open();
    }
}

void TVoCustomLookupComboBox::OpenProvider(bool dropDown, int initialRowCount)
{
    // A text changed since the control was entered remains the pattern even after its own lookup
    // is done, so opening the popup again searches for the same text.
    const bool isTyped = FIsLookupPending || ModifiedAfterEnter();
    TVoDataProviderOpenParams params = OpenParams(CheckedDataSource(), initialRowCount);
    if (isTyped)
        SetTypedPattern(params.Filter);
    else
        SetValuePattern(params, dropDown);
    if (IsOracleBlank(params))
        ListEverything(params.Filter);

    Provider().Open(params);
    // A lookup that asked for 0 rows would look like one that found nothing, so it must not beep.
    if ((FIsLookupPending || FStates.Has(disExternalSetEditValue)) && params.ReturnRows > 0)
        BeepIfNothingFound();
    // The provider looks only at the first row, and the grid's order may have put others before the value's.
    if (params.Filter.SearchMode == smDistinctWithAll && Provider().GetRecNo() == 0)
        Provider().SetRecNo(FetchedRowOf(params.Filter.Pattern));
    if (PointsAtRow(params))
        Grid()->SyncSelectionToRecNo();
}

const TVoDataSourceInfo& TVoCustomLookupComboBox::CheckedDataSource()
{
    const TVoDataSourceInfo* source = Lookup().GetActiveDataSource();
    // An unknown source and one that fails to initialise raise the same error, before the provider
    // is opened.
    if (!source || !Lookup().EnsureInitialized())
        throw EVoDataSourceError(Format(u"Vir podatkov '%s' ni globalno registriran.", Lookup().DataSource()));
    source->CheckSanity();
    return *source;
}

TVoDataProviderOpenParams TVoCustomLookupComboBox::OpenParams(const TVoDataSourceInfo& source, int initialRowCount)
{
    TVoDataProviderOpenParams params;
    params.SetMaxRecordFetch(MaxRecordFetch);
    params.ConnectionPool = LookupConnectionPool();
    params.DataSourceInfo = source;
    params.Filter.MatchMode = Lookup().MatchMode;
    params.IsFreeEntry = Lookup().IsFreeEntry();
    params.UnderscoreIsWildcard = Properties().UnderscoreIsWildcard;
    // Only a negative count means a page; 0 is passed on and asks for no rows.
    params.ReturnRows = initialRowCount >= 0 ? initialRowCount : PageRowCount();
    // Holds the lookup and not this control. The editor is looked up when the call comes, so the
    // message goes to whichever combo box is the editor by then, or to none.
    params.LookupHandle = [lookup = &Lookup()](int rowsShown, int rowsInAll) {
        if (lookup->Editor())
            lookup->Editor()->FetchStopped(rowsShown, rowsInAll);
    };
    if (const TField* field = BoundField(); field && !FStates.Has(disExternalSetEditValue))
        params.Filter.KeyStorage = &field->DataSet();

    TVoGridSortColumns& sortColumns = Grid()->SortColumns();
    // The grid's sort columns go before the source's own order, so a sorting chosen there survives
    // the next lookup.
    params.Sort = sortColumns.Count() > 0 ? sortColumns.ToOrderBy() : source.GetOrderByEx();
    if (sortColumns.Count() == 0)
        sortColumns.UseDataSourceDefaultSort(source);
    return params;
}

// With a height of 200, rows of 20 and 15 drop-down rows, a popup asks for 16 rows and a detached
// grid for 11. The extra row covers one that is only partly visible at the bottom, which the
// division drops.
int TVoCustomLookupComboBox::PageRowCount() const
{
    if (!Grid()->isVisible())
        return RowsOfHiddenGrid;
    // A popup that has shrunk to a few rows may have to grow again.
    return std::max(Grid()->height() / Grid()->GetRowHeight(), IsDetached() ? 0 : Properties().DropDownRows()) + 1;
}

void TVoCustomLookupComboBox::SetTypedPattern(TVoDataProviderOpenParams::TFilter& filter)
{
    Grid()->DroppedDownByUserTyping = true;
    // A copy, so the handler changes what is searched for and not what the user sees in the edit.
    QString text = Text();
    if (const auto handler = OnBeforeEditValueLookup)
        handler(*this, text, filter.DataTypeHint);
    filter.Pattern = text;
    filter.SearchMode = smFullTextSearch;
}

void TVoCustomLookupComboBox::SetValuePattern(TVoDataProviderOpenParams& params, bool dropDown) const
{
    const bool wantsOneRow = FStates.Has(disExternalSetEditValue) || FStates.Has(disDistinctOnlyNeeded);
    // The user has emptied the text and opens the popup: the old value would be the wrong thing to
    // look for, so everything is listed.
    const bool showsNoValue = dropDown && !wantsOneRow && Text().isEmpty() && Lookup().HasDisplayValue();
    Grid()->DroppedDownByUserTyping = false;
    if (!IsEmptyValue(FDataBindingValue) && !showsNoValue) {
        params.Filter.Pattern = FDataBindingValue;
        // With smDistinctWithAll the other rows come along, and OpenProvider then looks for the
        // value's row among them.
        params.Filter.SearchMode = wantsOneRow ? smDistinctOnly : smDistinctWithAll;
        params.Filter.UseSearchFields = FStates.Has(disValueSetByText);
        return;
    }
    ListEverything(params.Filter);
    // Emptying a form's lookups must not fetch a whole list for each of them, which nobody would see.
    if (wantsOneRow && !IsDetached())
        params.ReturnRows = 0;
}

void TVoCustomLookupComboBox::BeepIfNothingFound() const
{
    // While rows are still being fetched, nothing can be said yet. Record numbers start at 1, and
    // 0 stands for no row.
    const bool foundNothing = !Provider().GetIsFetching() && !Provider().IsRecordAvailable(1);
    const bool saysSoAlready = DroppedDown() && FPopup->ViewInfo().PanelOnly;
    if (foundNothing && !saysSoAlready && Properties().BeepOnError && !Lookup().IsFreeEntry() && Focused())
        QApplication::beep();
}

void TVoCustomLookupComboBox::ClearActiveRow()
{
    // DescribeEntry reads the active row from the grid and not from the provider, so both are
    // reset together. A node left active could still be taken as the entry.
    Provider().SetRecNo(0);
    if (Grid())
        Grid()->SetActiveNode(TVoGrid::NoNode);
}

} // namespace korvale
