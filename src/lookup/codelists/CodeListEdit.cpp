/*
 * Ties a lookup editor to a registered code list. Setting the lookup type copies the key field,
 * buttons, handlers and list source into the properties; the columns follow when EnsureColumns or
 * CreateColumns opens the list. The rows come from the code list's shared dataset or, with
 * individual settings, from an own source that copies of the properties share. The editor adds a
 * search button, and TakeSearchResult enters a found key much as if it had been picked in the
 * list.
 */
#include "lookup/codelists/CodeListEdit.h"

#include "component/nvdatabase/functions/DbFunctions.h"
#include "lookup/codelists/LookupDBGrid.h"
#include "lookup/search/SearchGlyphs.h"
#include "platform/NumberText.h"

#include <QScopeGuard>

namespace korvale {

TCodeListProperties::TCodeListProperties()
{
    DropDownAutoSize = true;
    IncrementalFiltering = false;
    ListOptions.SyncMode = true;
    AddButton({.Kind = TEditButtonKind::bkGlyph, .Glyph = QPixmap::fromImage(MagnifierGlyph())});
}

void TCodeListProperties::Assign(const TEditProperties& source)
{
    using T = TCodeListProperties;
    TLookupListProperties::Assign(source);
    CopyFrom(source, &T::FLookupType, &T::FIndividualSettings, &T::FCreatedFields, &T::FOwnSource, &T::OnDblClick,
        &T::OnEllipsisButtonClick);
}

void TCodeListProperties::SetLookupType(TnvLookupType type)
{
    // The type is stored even when it has no code list; the own source is dropped just when
    // another list replaces it. Applying runs for an unchanged type too, which picks up later
    // changes to the code list.
    const bool isOtherList = std::exchange(FLookupType, type) != type && CodeLists().FindCodeList(type);
    if (isOtherList)
        FOwnSource.reset();
    ApplyLookupType();
}

void TCodeListProperties::SetLookupTypeIndividualSettings(bool individual)
{
    if (std::exchange(FIndividualSettings, individual) != individual)
        ApplyLookupType();
}

TnvcxLookupButtons TCodeListProperties::VisibleButtons() const
{
    return TnvcxLookupButtons()
        .setFlag(lbDropDown, Buttons->value(0).Visible)
        .setFlag(lbEllipsisButton, Buttons->value(SearchButtonIndex).Visible);
}

void TCodeListProperties::SetVisibleButtons(TnvcxLookupButtons visible)
{
    Buttons.Change([visible](QList<TEditButton>& buttons) {
        for (int index = 0; index <= SearchButtonIndex && index < buttons.size(); ++index)
            buttons[index].Visible = visible.testFlag(index == SearchButtonIndex ? lbEllipsisButton : lbDropDown);
    });
}

void TCodeListProperties::SetFixedList(bool isFixed)
{
    DropDownListStyle = isFixed ? TDropDownListStyle::lsEditFixedList : TDropDownListStyle::lsEditList;
}

void TCodeListProperties::ApplyLookupType()
{
    TnvCodeList* codeList = FLookupType == TnvLookupType::ltEmpty ? nullptr : CodeLists().FindCodeList(FLookupType);
    if (!codeList)
        return;
    if (!FIndividualSettings)
        codeList->InitializeDataset();
    // Emptied together with the flag, so that CreateColumns builds the columns anew; it keeps a
    // list that is not empty.
    ListColumns = QList<TLookupListColumn>();
    FCreatedFields = false;
    KeyFieldNames = codeList->KeyField;
    SetListSource(FIndividualSettings ? OwnSource(*codeList) : &codeList->DataSource());
    // A handler that is already set wins, unlike OnBeforeDrawCell, which is replaced.
    if (!OnDblClick)
        OnDblClick = codeList->OnDblClick;
    OnBeforeDrawCell = codeList->OnBeforeDrawCell;
    DropDownAutoSize = true;
    SetVisibleButtons(codeList->VisibleButtons);
    codeList->Fields.SortFields();
    // Last, because an override may read the first sorted field and open the dataset through the
    // source set above.
    AdoptCodeList(*codeList);
}

TDataSource* TCodeListProperties::OwnSource(const TnvCodeList& codeList)
{
    if (!FOwnSource)
        FOwnSource = std::make_shared<TDataSource>();
    // Without a dataset factory the source stays empty, and the next call tries again.
    if (TDataSet* dataSet = FOwnSource->DataSet() ? nullptr : codeList.GetNewDataset().release()) {
        // The data source frees it from here on.
        dataSet->setParent(FOwnSource.get());
        FOwnSource->SetDataSet(dataSet);
    }
    return FOwnSource.get();
}

void TCodeListProperties::CreateColumns()
{
    if (ListSource() && CodeListNeedsRefresh(FLookupType))
        OpenOrRefresh(ListDataSet());
    else
        OpenDataSet(ListDataSet());
    TnvCodeList* codeList = FLookupType == TnvLookupType::ltEmpty ? nullptr : CodeLists().FindCodeList(FLookupType);
    if (!codeList)
        return;

    // Each time, because the fields are new whenever the dataset has been opened again.
    ApplyDisplayFormats(*codeList);
    // The flag is set even if columns exist already; these are kept as they are.
    if (std::exchange(FCreatedFields, true) || !ListColumns->isEmpty())
        return;
    codeList->Fields.SortFields();
    QList<TLookupListColumn> columns;
    for (const TnvCodeListField& field : std::as_const(codeList->Fields))
        columns.append({field.FieldName, field.Caption, field.Width});
    ListColumns = columns;
}

void TCodeListProperties::EnsureColumns()
{
    const bool lacksColumns = !FCreatedFields && FLookupType != TnvLookupType::ltEmpty;
    if (ListDataSet() && (lacksColumns || !ListDataSet()->Active()))
        CreateColumns();
}

void TCodeListProperties::ApplyDisplayFormats(const TnvCodeList& codeList) const
{
    for (const TnvCodeListField& column : codeList.Fields) {
        TField* field = ListField(column.FieldName);
        if (field && field->IsNumeric() && !column.DisplayFormat.isEmpty())
            field->SetDisplayFormat(column.DisplayFormat);
    }
}

void TCodeListProperties::Clear()
{
    // Detached before the own source goes, as it may be that very source.
    SetListSource(nullptr);
    FOwnSource.reset();
    KeyFieldNames = QString();
    ListColumns = QList<TLookupListColumn>();
    FCreatedFields = false;
    FLookupType = TnvLookupType::ltEmpty;
}

TCodeListEdit::TCodeListEdit(std::shared_ptr<TCodeListProperties> properties, QWidget* parent)
    : TLookupListEdit(std::move(properties), parent)
{
}

int TCodeListEdit::SelectedIntValue(int index) const
{
    return StrToIntDef(SelectedStrValue(index), 0);
}

void TCodeListEdit::SetText(const QString& text)
{
    Properties().EnsureColumns();
    TLookupListEdit::SetText(text);
}

void TCodeListEdit::CloseUp(TCloseUpReason reason)
{
    // Taken before the base class closes the list, whatever the reason. A call on a closed list
    // keeps the earlier values.
    if (DroppedDown())
        FSelValues = Grid().FocusedValues();
    TLookupListEdit::CloseUp(reason);
}

void TCodeListEdit::TakeSearchResult(const QString& key)
{
    const TField* keyField = Properties().ListField(Properties().KeyFieldNames);
    // The key comes as text; for an integer key field, 42 is turned into a number before its row
    // is sought.
    const QVariant value = keyField ? ConvertToFieldType(key, keyField->DataType()) : key;
    if (!CanModify())
        return;
    // Closing an open list stores its focused row, so this has to come before FSelValues takes the
    // found one.
    CloseUp(TCloseUpReason::crClose);
    Grid().Load();
    Grid().SetFocusedRecNo(Properties().FindKey(value));
    FSelValues = Grid().FocusedValues();
    {
        // Events are held back while the value is written and posted. The guard lifts the lock at
        // the end of the block, even after an exception, so that it is off when the calls below
        // report the change.
        LockChangeEvents(true);
        const auto unlock = qScopeGuard([this] { LockChangeEvents(false); });
        SetEditModified(false);
        SetModifiedAfterEnter(true);
        InternalSetEditValue(value);
        if (IsInplace() || Properties().ImmediatePost)
            PostEditValue();
    }
    DoChange();
    DoEditValueChanged();
    if (const TEditEvent handler = Properties().OnCloseUp)
        handler(*this);
}

void TCodeListEdit::DoButtonClick(int index)
{
    if (index == TCodeListProperties::SearchButtonIndex)
        SearchButtonClick();
    else
        TLookupListEdit::DoButtonClick(index);
}

void TCodeListEdit::SearchButtonClick()
{
    CloseUp(TCloseUpReason::crClose);
    // The copy lets a handler replace itself while it runs. An own handler shuts out the shared
    // one, and gets no EnsureColumns beforehand.
    if (const TEditEvent own = Properties().OnEllipsisButtonClick) {
        own(*this);
    } else if (const TEditEvent handler = LookupButtonClickHandler()) {
        Properties().EnsureColumns();
        handler(*this);
    }
}

void TCodeListEdit::DblClick()
{
    // The editor's own handler comes before that of the properties, which may stem from the code
    // list.
    if (const TEditEvent handler = OnDblClick ? OnDblClick : Properties().OnDblClick)
        handler(*this);
}

} // namespace korvale
