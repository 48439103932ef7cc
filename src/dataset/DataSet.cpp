// A dataset's life: opening, closing, its list of fields, and what it tells its data sources.

#include "dataset/DataSet.h"

#include "dataset/MasterLink.h"
#include "dataset/filter/FilterExpression.h"
#include "dataset/filter/RowOrder.h"
#include "dataset/storage/RowView.h"
#include "platform/Format.h"

namespace korvale {

using enum TDataEvent;
using enum TDataSetState;

TDataSet::TDataSet(QObject* owner)
    : QObject(owner)
    , FView(std::make_unique<TRowView>())
    , FMasterLink(std::make_unique<TMasterLink>(*this))
{
}

TDataSet::~TDataSet()
{
    FState = dsInactive;
    FMasterLink->SetDataSource(nullptr);
    // The list is moved out first, so a source that changes FDataSources while it lets go cannot
    // disturb the loop.
    for (const QPointer<TDataSource>& source : std::exchange(FDataSources, {})) {
        if (source)
            source->LoseDataSet();
    }
}

void TDataSet::SetActive(bool active)
{
    if (active == Active())
        return;
    if (!active) {
        DoBeforeClose();
        CloseCursor();
        DoAfterClose();
        return;
    }

    DoBeforeOpen();
    try {
        OpenCursor();
    } catch (...) {
        // The state is still dsInactive here, so the cleanup announces nothing to the data
        // sources.
        CloseCursor();
        throw;
    }
    SetState(dsBrowse);
    DoAfterOpen();
    // An AfterOpen handler may have closed the dataset again.
    if (Active())
        DoAfterScroll();
}

// The order matters: InternalOpen fills the definitions, these lay out the rows and make the
// fields, and BindFields matches the two. Filter, order and master link are ready before the view
// is built.
void TDataSet::OpenCursor()
{
    InternalOpen();
    FRows = TRowStore(FFieldDefs);
    CreateFields();
    BindFields();
    FFilterExpression = ParseFilter(FFilter);
    FOrder = ParseOrder(FIndexFieldNames);
    FMasterLink->Capture();
    FFetched = false;
    RebuildView();
    GoToStart();
}

void TDataSet::CloseCursor()
{
    // The controls hear of it last, so that none of them can leave the dataset half closed.
    const bool wasActive = std::exchange(FState, dsInactive) != dsInactive;
    // An error from InternalClose is kept until the end, so that rows, filter and fields are still
    // released and the controls still told.
    std::exception_ptr failure;
    try {
        InternalClose();
    } catch (...) {
        failure = std::current_exception();
    }

    FFilterExpression.reset();
    FOrder.reset();
    FMasterLink->Release();
    DropRows();
    FModified = false;
    // Holds the automatic fields until this method returns, so pointers that controls still have
    // to them stay good during the deUpdateState event below.
    std::vector<std::unique_ptr<TField>> automaticFields;
    for (std::unique_ptr<TField>& field : FFields.FItems) {
        field->FColumn = field->FComputedIndex = -1;
        if (field->FAutomatic)
            automaticFields.push_back(std::move(field));
    }
    std::erase(FFields.FItems, nullptr);

    if (wasActive)
        DataEvent(deUpdateState);
    if (failure)
        std::rethrow_exception(failure);
}

void TDataSet::SetState(TDataSetState state)
{
    // Setting the same state again neither clears FModified nor sends an event.
    if (std::exchange(FState, state) == state)
        return;
    FModified = false;
    DataEvent(deUpdateState);
}

void TDataSet::SetReadOnly(bool readOnly)
{
    if (std::exchange(FReadOnly, readOnly) != readOnly && FState == dsBrowse)
        DataEvent(deDataSetChange);
}

void TDataSet::UpdateFieldDefs()
{
    if (!Active())
        InternalInitFieldDefs();
}

void TDataSet::CreateFields()
{
    // Lasting calculated or lookup fields alone do not stop the automatic ones from being made.
    if (std::ranges::any_of(FFields, [](const TField& field) { return field.FieldKind() == TFieldKind::fkData; }))
        return;
    auto place = FFields.FItems.begin();
    for (const TFieldDef& definition : FFieldDefs) {
        if (definition.Hidden)
            continue;
        auto field = std::make_unique<TField>(*this, definition, TFieldKind::fkData);
        field->FAutomatic = true;
        // Stepping past each new field keeps the order of the definitions and puts them before the
        // lasting fields: A and B with a calculated C give A, B, C. The iterator is renewed
        // because an insert invalidates it.
        place = FFields.FItems.insert(place, std::move(field)) + 1;
    }
}

void TDataSet::BindFields()
{
    FComputedCount = 0;
    for (TField& field : FFields) {
        if (field.FieldKind() != TFieldKind::fkData) {
            // Calculated and lookup fields have no column but are numbered among themselves: with
            // data field A, calculated C and lookup L, C gets 0, L gets 1 and the count is 2.
            field.FComputedIndex = FComputedCount++;
            // A lookup into this same dataset must not open it: it is not yet active at this
            // point, so the open would start over inside itself.
            if (field.FieldKind() == TFieldKind::fkLookup && field.LookupDataSet() && field.LookupDataSet() != this)
                field.LookupDataSet()->Open();
            continue;
        }
        const int column = FFieldDefs.IndexOf(field.FieldName());
        if (column < 0)
            Fail(Format(u"Field '%s' not found", field.FieldName()));
        // Kinds are compared, not exact types, so a field may declare another type whose values
        // are of the same kind. A failure leaves the earlier fields bound until CloseCursor sets
        // them back to -1.
        if (FRows.Kind(column) != ValueKindOf(field.DataType())) {
            Fail(Format(u"Type mismatch for field '%s', expecting: %s actual: %s", field.FieldName(),
                FieldTypeName(field.DataType()), FieldTypeName(FFieldDefs[column].DataType)));
        }
        field.FColumn = column;
    }
}

TField& TDataSet::FieldByName(const QString& name) const
{
    if (TField* field = FindField(name))
        return *field;
    Fail(Format(u"Field '%s' not found", name));
}

TField& TDataSet::AddField(const TFieldDef& definition, TFieldKind kind)
{
    CheckInactive();
    definition.Check();
    if (FindField(definition.Name))
        Fail(Format(u"Duplicate field name '%s'", definition.Name));
    // The list holds pointers, so the returned reference stays good when more fields are added,
    // until this one is removed.
    return *FFields.FItems.emplace_back(std::make_unique<TField>(*this, definition, kind));
}

void TDataSet::RemoveField(TField& field)
{
    CheckInactive();
    // A field that is not in the list is ignored; one that is gets destroyed, and references to it
    // become stale.
    if (const int index = FFields.IndexOf(field); index >= 0)
        FFields.FItems.erase(FFields.FItems.begin() + index);
}

void TDataSet::ClearFields()
{
    CheckInactive();
    FFields.FItems.clear();
}

void TDataSet::DisableControls()
{
    ++FDisableCount;
}

void TDataSet::EnableControls()
{
    // Calls nest: after two disables the first enable only lowers the count to 1. A surplus call
    // does nothing.
    if (FDisableCount == 0 || --FDisableCount > 0)
        return;
    const bool layoutChanged = std::exchange(FLayoutChangedWhileDisabled, false);
    // The state goes first, because a link that is still inactive would ignore the change event
    // that follows.
    DataEvent(deUpdateState);
    if (Active())
        DataEvent(layoutChanged ? deLayoutChange : deDataSetChange);
}

void TDataSet::DataEvent(TDataEvent event, TField* field)
{
    // Muted events are dropped, not queued; EnableControls makes up for them with a state event
    // and, if open, one change event.
    if (ControlsDisabled()) {
        // After a close the next open makes new fields.
        if (event == deLayoutChange || (event == deUpdateState && !Active()))
            FLayoutChangedWhileDisabled = true;
        return;
    }
    // The loop runs over a copy, since a handler may attach or detach sources. The check skips
    // those destroyed or moved to another dataset meanwhile.
    for (const QPointer<TDataSource>& source : std::vector(FDataSources)) {
        if (source && source->DataSet() == this)
            source->DataEvent(event, field);
    }
}

void TDataSet::Fire(const TDataSetNotifyEvent& event)
{
    // A copy, because a handler may replace itself.
    if (const TDataSetNotifyEvent handler = event)
        handler(*this);
}

void TDataSet::Fail(const QString& message) const
{
    throw EDatabaseError(objectName().isEmpty() ? message : objectName() + u": "_s + message);
}

void TDataSet::CheckActive() const
{
    if (!Active())
        Fail(u"Cannot perform this operation on a closed dataset"_s);
}

void TDataSet::CheckInactive() const
{
    if (Active())
        Fail(u"Cannot perform this operation on an open dataset"_s);
}

TControlsDisabler::TControlsDisabler(TDataSet& dataSet)
    : FDataSet(&dataSet)
    , FUncaughtExceptions(std::uncaught_exceptions())
{
    dataSet.DisableControls();
}

TControlsDisabler::~TControlsDisabler() noexcept(false)
{
    try {
        // The pointer is null when the dataset was destroyed within the scope.
        if (FDataSet)
            FDataSet->EnableControls();
    } catch (...) {
        // An equal count means the scope is being left normally, so the error may pass. A higher
        // one means another exception is unwinding the stack, and a second leaving the destructor
        // would end the program.
        if (std::uncaught_exceptions() == FUncaughtExceptions)
            throw;
    }
}

} // namespace korvale
