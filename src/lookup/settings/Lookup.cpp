/*
 * Resolves the name of a lookup's data source and keeps the data provider, the grid's columns and
 * the edit buttons in step with it. SetDataSource closes what is open, stores the name and
 * rebuilds through ApplyDataSource, EnsureInitialized and InitializeForDataSourceInfo. FDataSource
 * decides where GetActiveDataSource looks, and FIsInitialized spares later calls the rebuild. The
 * grid and the editor can both be absent, so code that uses them tests the pointers first.
 */
#include "lookup/settings/Lookup.h"

#include "controls/base/Application.h"
#include "dataaccess/source/DataSourceList.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/grid/Grid.h"
#include "lookup/settings/LookupButtons.h"
#include "platform/Text.h"

namespace korvale {

TnvVoLookup::TnvVoLookup(TVoLookupComboBoxProperties& owner)
    : FProperties(owner)
    , FDataSource(UnassignedDataSourceName.toString())
{
    // Comes first because Qt needs its application object before a widget is created.
    EnsureApplication();
    FGrid = new TVoGrid(*this);
    FCustomDataSourceDefs.OnChanged = [this] { DefinitionsChanged(); };
    ConnectProvider();
}

TnvVoLookup::~TnvVoLookup()
{
    // These callbacks capture this object, so they go before the teardown below.
    FDataProvider.OnProgress = {};
    FDataProvider.OnError = {};
    // If the grid's parent has freed it already, the pointer is null and this does nothing.
    // Otherwise the dying grid calls DetachFromGrid, which needs FDataProvider; members are
    // destroyed only after this body, so it is still there.
    delete FGrid;
}

void TnvVoLookup::ConnectProvider()
{
    FDataProvider.AttachToGrid(FGrid);
    FDataProvider.OnUnhandledException = HandleException;
    FDataProvider.OnError = [this](auto* connection, qint64 fetchId, const auto& error, bool& carryOn) {
        // Read at each call, so a handler assigned later takes effect. The copy keeps it alive
        // even if it replaces FProperties.OnError while it runs.
        if (const TVoErrorEvent handler = FProperties.OnError)
            handler(connection, fetchId, error, carryOn);
    };
    FDataProvider.OnProgress = [this](qint64, int current, int total, bool reliable) {
        if (FEditor)
            FEditor->ShowProgress(current, total, reliable);
    };
    FDataProvider.OnParamValueRequired = [this](const QString& paramName, QVariant& value) {
        if (const auto handler = FProperties.OnParamValueRequired)
            handler(paramName, value);
    };
}

void TnvVoLookup::DetachFromGrid()
{
    // The provider must let go of the grid before the pointer is lost. From then on columns are
    // skipped and RebuildButtons adds no lookup buttons.
    FDataProvider.AttachToGrid(nullptr);
    FGrid = nullptr;
}

void TnvVoLookup::SetEditor(TVoCustomLookupComboBox* editor)
{
    // Stores the new editor and compares the old one with it, so setting the same editor again
    // keeps its rows.
    if (std::exchange(FEditor, editor) == editor)
        return;
    // The rows that one cell has found may depend on its record, and are not for the next.
    FDataProvider.Close();
    FDataProvider.SetReference(editor);
    if (!editor)
        return;
    // The buttons are in the shared properties, so these two could otherwise carry over from the
    // editor before.
    for (const int tag : {ControlButtonTag, FetchStopButtonTag}) {
        if (FProperties.IndexOfButton(tag) >= 0)
            FProperties.RemoveButtons(tag);
    }
}

void TnvVoLookup::Assign(const TnvVoLookup& source)
{
    // Without this test, the clear below would lose the name before it is copied.
    if (&source == this)
        return;
    MatchHighlight = source.MatchHighlight;
    MatchMode = source.MatchMode;
    TypingTimeout = source.TypingTimeout;
    // Cleared before the definitions change, so that DefinitionsChanged returns at once instead of
    // looking up the old name among the new definitions. The name follows when they are in place,
    // and SetDataSource rebuilds last.
    FCustomDataSource.clear();
    FCustomDataSourceDefs.Assign(source.FCustomDataSourceDefs);
    FCustomDataSource = source.FCustomDataSource;
    FCustomDataSourceInfo = source.FCustomDataSourceInfo;
    SetDataSource(source.FDataSource);
}

void TnvVoLookup::SetDataSource(const TVoDataSourceName& name)
{
    // Goes first, while the old name still resolves, because closing the popup asks for the active
    // data source.
    CloseProvider();
    FDataSource = name.isEmpty() ? UnassignedDataSourceName.toString() : name;
    // Stores the constant's own spelling. Any other source discards the one given in code, but
    // FCustomDataSource keeps its name.
    if (IsCustom())
        FDataSource = CustomDataSourceName.toString();
    else
        FCustomDataSourceInfo.Init();
    ApplyDataSource();
}

void TnvVoLookup::SetCustomDataSource(const TVoDataSourceName& name)
{
    // ByName raises for an unknown name before anything has changed. An empty name leads back to
    // "Unassigned" only if a custom source was in use; a registered one stays.
    FCustomDataSource = name.isEmpty() ? QString() : FCustomDataSourceDefs.ByName(name).Name();
    if (!name.isEmpty())
        SetDataSource(CustomDataSourceName.toString());
    else if (IsCustom())
        SetDataSource({});
}

void TnvVoLookup::SetCustomDataSource(const TVoDataSourceInfo& dataSource)
{
    // An empty definition name is what makes GetActiveDataSource choose FCustomDataSourceInfo.
    FCustomDataSource.clear();
    FCustomDataSourceInfo = dataSource;
    if (FCustomDataSourceInfo.Name.isEmpty())
        FCustomDataSourceInfo.Name = CustomDataSourceName.toString();
    SetDataSource(CustomDataSourceName.toString());
}

void TnvVoLookup::UpdateCustomDataSourceInplace(const QString& searchFields)
{
    // Comparing addresses tells a source given in code from a definition or a registered one. Only
    // the columns are set again; the provider and the buttons stay as they are.
    if (GetActiveDataSource() != &FCustomDataSourceInfo)
        return;
    FCustomDataSourceInfo.SearchFields = searchFields;
    if (FGrid)
        FGrid->SetColumns(&FCustomDataSourceInfo);
}

void TnvVoLookup::DefinitionsChanged()
{
    if (FCustomDataSource.isEmpty())
        return;
    // Find gives null for a definition that is gone, where ByName would raise.
    const TVoCustomDataSourceDef* definition = FCustomDataSourceDefs.Find(FCustomDataSource);
    if (!definition) {
        // Closing the popup still asks for the active data source.
        FCustomDataSource.clear();
        SetCustomDataSource(QString());
        return;
    }
    FCustomDataSource = definition->Name();
    // A definition that is named but not active needs no rebuild now, since SetDataSource does it
    // on activation.
    if (IsCustom())
        InitializeForDataSourceInfo(&definition->DataSourceInfo());
}

void TnvVoLookup::CloseProvider()
{
    // What was typed into the list of the previous data source goes with it.
    if (FEditor)
        FEditor->CloseUp(TCloseUpReason::crCancel);
    FDataProvider.Close();
}

void TnvVoLookup::ApplyDataSource()
{
    // Without this reset EnsureInitialized would return early and keep the old columns.
    FIsInitialized = false;
    if (!EnsureInitialized())
        InitializeForDataSourceInfo(nullptr);
    else if (FEditor)
        FEditor->RefreshDisplayValue();
}

bool TnvVoLookup::EnsureInitialized()
{
    if (FIsInitialized)
        return true;
    const TVoDataSourceInfo* dataSource = GetActiveDataSource();
    if (!dataSource)
        return false;
    // Takes over the registered spelling. A custom source must keep "Custom" here, because
    // IsCustom reads this field.
    if (!IsCustom())
        FDataSource = dataSource->Name;
    InitializeForDataSourceInfo(dataSource);
    return true;
}

void TnvVoLookup::InitializeForDataSourceInfo(const TVoDataSourceInfo* dataSource)
{
    // Null leaves this false, so the next EnsureInitialized looks the name up again.
    FIsInitialized = dataSource != nullptr;
    FFreeEntryModes = dataSource ? dataSource->FreeEntryModes : TVoFreeEntryModes();
    if (FGrid) {
        FGrid->SetColumns(dataSource);
        FGrid->CustomBeforeGridCellPaint = dataSource ? dataSource->BeforeGridCellPaint : nullptr;
    }
    // Only ever switched off here; a later source without a display value does not switch it back
    // on.
    if (dataSource && !dataSource->DisplayValue.isEmpty())
        FProperties.UseLeftAlignmentOnEditing = false;
    RebuildButtons(dataSource);
}

void TnvVoLookup::RebuildButtons(const TVoDataSourceInfo* dataSource)
{
    // Works on a copy and assigns it once. Tags 46, 43, 44, 45 become 46, 43, 44, or 46, 43 if the
    // source hides the custom button. A detached grid leaves just 46.
    QList<TEditButton> buttons = FProperties.Buttons;
    buttons.removeIf([](const TEditButton& button) { return button.Tag != LastingButtonTag; });
    if (dataSource && FGrid && !FGrid->Detached()) {
        if (!dataSource->HiddenButtons.testFlag(TVoLookupButton::btDropDown))
            buttons << LookupButton(DropDownButtonTag);
        if (!dataSource->HiddenButtons.testFlag(TVoLookupButton::btCustom))
            buttons << LookupButton(CustomButtonTag);
    }
    FProperties.Buttons = buttons;
}

TVoLookupEditButton TnvVoLookup::GetButtonTypeByIndex(int index) const
{
    // value() yields a default button for an index out of range, so -1 is harmless.
    switch (FProperties.Buttons->value(index).Tag) {
    case DropDownButtonTag:
        return TVoLookupEditButton::ebDropDown;
    case CustomButtonTag:
        return TVoLookupEditButton::ebCustom;
    default:
        return TVoLookupEditButton::ebUnknown;
    }
}

const TVoDataSourceInfo* TnvVoLookup::GetActiveDataSource() const
{
    if (!IsCustom())
        return FindDataSource(FDataSource);
    // The pointer refers to this object's own data, so a caller that may change the source must
    // copy first.
    return FCustomDataSource.isEmpty() ? &FCustomDataSourceInfo
                                       : &FCustomDataSourceDefs.ByName(FCustomDataSource).DataSourceInfo();
}

bool TnvVoLookup::MakeCurrentDataSourceCopy(TVoDataSourceInfo& dataSource) const
{
    const TVoDataSourceInfo* active = IsUnassigned() ? nullptr : GetActiveDataSource();
    // On failure the caller's object stays untouched.
    if (active)
        dataSource = *active;
    return active != nullptr;
}

TVoDataSourceName TnvVoLookup::DataSourceOrigin() const
{
    const TVoDataSourceInfo* active = GetActiveDataSource();
    return active ? active->Name : QString();
}

bool TnvVoLookup::IsCustom() const
{
    return SameText(FDataSource, CustomDataSourceName);
}

bool TnvVoLookup::IsUnassigned() const
{
    return SameText(FDataSource, UnassignedDataSourceName);
}

bool TnvVoLookup::HasDisplayValue() const
{
    const TVoDataSourceInfo* active = GetActiveDataSource();
    return active && !active->DisplayValue.isEmpty();
}

bool TnvVoLookup::IsFreeEntry() const
{
    // Having no editor counts as unbound. The modes were stored by InitializeForDataSourceInfo, so
    // no source is looked up here.
    const bool isBound = FEditor && FEditor->BoundField();
    return FFreeEntryModes.testFlag(isBound ? TVoFreeEntryMode::feBound : TVoFreeEntryMode::feUnbound);
}

} // namespace korvale
