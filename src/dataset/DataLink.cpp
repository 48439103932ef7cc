/*
 * Passes a data source's events on to a control's overrides and keeps the active and editing flags
 * in step with the source's state. Attaching, detaching, a read-only change and deUpdateState all
 * lead to UpdateState, which notifies only of flags that changed. An inactive link ignores the
 * other events.
 */
#include "dataset/DataLink.h"

#include <QScopedValueRollback>

namespace korvale {

TDataLink::~TDataLink()
{
    if (FDataSource)
        std::erase(FDataSource->FLinks, this);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == FDataSource)
        return;
    if (FDataSource) {
        std::erase(std::exchange(FDataSource, nullptr)->FLinks, this);
        // Without a source the state counts as inactive, so a move between two open sources
        // reports ActiveChanged twice, off and then on.
        UpdateState();
    }
    if (source) {
        FDataSource = source;
        source->FLinks.push_back(this);
        UpdateState();
    }
}

void TDataLink::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    UpdateState();
}

bool TDataLink::Edit()
{
    if (!FReadOnly && FDataSource)
        FDataSource->Edit();
    // The answer is what UpdateState last recorded, so a read-only link gives false even while its
    // dataset is being edited.
    return FEditing;
}

void TDataLink::UpdateRecord()
{
    const QScopedValueRollback updating(FUpdating, true);
    UpdateData();
}

void TDataLink::UpdateState()
{
    const TDataSetState state = FDataSource ? FDataSource->State() : TDataSetState::dsInactive;
    const bool active = state != TDataSetState::dsInactive;
    const bool editing = active && state != TDataSetState::dsBrowse && !FReadOnly;
    // Both flags are stored before either notification, so ActiveChanged already sees the new
    // Editing().
    const bool editingChanged = std::exchange(FEditing, editing) != editing;
    if (std::exchange(FActive, active) != active)
        ActiveChanged();
    if (editingChanged)
        EditingChanged();
}

void TDataLink::DataEvent(TDataEvent event, TField* field)
{
    if (!FActive && event != TDataEvent::deUpdateState)
        return;
    switch (event) {
    case TDataEvent::deUpdateState:
        return UpdateState();
    case TDataEvent::deFieldChange:
    case TDataEvent::deRecordChange:
        // A control does not hear the echo of its own write.
        if (!FUpdating)
            RecordChanged(field);
        return;
    case TDataEvent::deDataSetChange:
        return DataSetChanged();
    case TDataEvent::deDataSetScroll:
        return DataSetScrolled();
    case TDataEvent::deLayoutChange:
        return LayoutChanged();
    case TDataEvent::deUpdateRecord:
        return UpdateRecord();
    case TDataEvent::deCheckBrowseMode:
        return CheckBrowseMode();
    }
}

} // namespace korvale
