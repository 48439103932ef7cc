// The filter dialog's filter: how it is loaded and saved, and the lookups that it narrows.

#include "common/hooks/RedirectedFunctions.h"
#include "component/nvdatabase/Database.h"
#include "controls/combos/ComboBox.h"
#include "controls/editors/CheckBox.h"
#include "dataaccess/source/DataSourceList.h"
#include "dataset/Field.h"
#include "lookup/filter/FilterDialog.h"
#include "lookup/filter/SavedFilter.h"
#include "lookup/filter/SearchRow.h"
#include "lookup/grid/Grid.h"
#include "lookup/grid/LookupCursor.h"
#include "platform/Literals.h"
#include "platform/Text.h"

#include <QGuiApplication>

namespace korvale {

namespace {

constexpr int OnePage = -1;
constexpr int AllRows = TVoDataProviderOpenParams::AllRowsInBackground;
constexpr TVoSortFieldWeight SearchFieldWeight = 4;

} // namespace

void TVoFilterDialogForm::LoadAndLookUp()
{
    const TLookupCursor cursor;
    const QString usualSearchField = FSearchRow->SearchFieldName();
    const bool startsAfresh = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    const QString gridLayout = startsAfresh ? QString() : LoadFilter();
    UpdateFilterActive();
    BuildFilter();
    ApplyFilterToLookup();

    const bool hasOtherSearchField = FSearchRow->SearchFieldName() != usualSearchField;
    if (hasOtherSearchField && FFilter->DataSet)
        FFilter->Key.Value = FFilter->Key.SearchFieldValue;
    FSearchRow->SetPattern(FFilter->Key.Value);
    if (hasOtherSearchField)
        SearchFieldChanged();
    else
        LookUpKey();
    ApplyGridLayout(Grid(), gridLayout);
    SaveFilter();
    FIsLoading = false;
}

/// Returns the grid's layout, which is applied once the grid has its columns.
QString TVoFilterDialogForm::LoadFilter()
{
    try {
        QString text;
        bool success = false;
        GetRedirectedFunctions().FilterGet(FParentComponent, text, success);
        if (success)
            return LoadSavedFilter(text);
    } catch (const std::exception&) {
        // What the host has kept is only a convenience: the caller's own criteria stand in for it.
    }
    ParseIntoRows(FFilter->FilterStorage);
    return {};
}

QString TVoFilterDialogForm::LoadSavedFilter(const QString& text)
{
    const TVoSavedFilter saved = TVoSavedFilter::FromText(text);
    SelectSavedSearchField(saved.SearchField);
    ParseIntoRows(saved.Storage);
    return saved.GridLayout;
}

void TVoFilterDialogForm::SelectSavedSearchField(const QString& caption)
{
    TComboBox& searchFields = FSearchRow->SearchFields();
    const int index = TStringList(searchFields.Properties().Items).IndexOf(caption);
    if (caption.isEmpty() || index < 0 || index == searchFields.ItemIndex())
        return;
    searchFields.SetItemIndex(index);
    TVoFilter::TKey& key = FFilter->Key;
    key.SearchField = FSearchRow->SearchFieldName();
    if (const TField* field = FFilter->DataSet ? FFilter->DataSet->FindField(key.SearchField) : nullptr)
        key.SearchFieldValue = field->AsString();
}

void TVoFilterDialogForm::ParseIntoRows(const QString& storage)
{
    FCriteria->ClearCriterions();
    FFilter->ParseFilterStorage(
        storage, false, [this](auto& fieldName, auto& displayName, auto comparison, auto dataType, auto& values) {
            FCriteria->AddFilterCriterion({fieldName, comparison, dataType, values}, displayName);
        });
}

void TVoFilterDialogForm::BuildFilter()
{
    FFilter->OrderBy = SearchPattern().Lookup().DataProvider().GetLastOrderBy();
    FFilter->ParseFilterStorage(FCriteria->ToStorageString(), true);
    FFilter->FixedWhereSegment.Enabled = UsesFixedSegment();
}

/// Brings the working copy up to date, and hands it to the host.
void TVoFilterDialogForm::SaveFilter()
{
    BuildFilter();
    const TVoSavedFilter saved{FFilter->FilterStorage, FSearchRow->SearchFields().Text(), GetGridLayout(Grid())};
    QString text = OldFilterstorageFormat ? saved.Storage : saved.ToText();
    try {
        bool success = false;
        GetRedirectedFunctions().FilterSave(FParentComponent, text, success);
    } catch (const std::exception&) {
        // A filter that cannot be kept for the next time still works now.
    }
}

void TVoFilterDialogForm::ApplyFilterToLookup()
{
    TVoDataSourceInfo source = FFilter->DataSource;
    FActiveParams.Clear();
    if (FFilterActive->Checked()) {
        if (FFilter->FixedWhereSegment.Enabled)
            source.AddToWhere(FFilter->FixedWhereSegment.Segment);
        source.AddToWhere(FFilter->ParameterizedWhere.Where);
        FActiveParams.Assign(FFilter->ParameterizedWhere.Params);
    }
    AddFixedParams(*FFilter);
    source.Name = CustomDataSourceName.toString();
    source.FreeEntryModes = TVoFreeEntryMode::feUnbound;
    FSearchRow->SetDataSource(source);
}

void TVoFilterDialogForm::AddFixedParams(const TVoFilter& filter)
{
    // A dataset that has been filtered before still holds the values of those criteria.
    for (const TStoredField::TEntry& fixed : filter.FixedParams.Fields()) {
        if (!fixed.Name.contains(u"FilterParam") && !FActiveParams.FindParam(fixed.Name))
            FActiveParams.AddParam(fixed.Name, fixed.Name, fixed.Value);
    }
}

void TVoFilterDialogForm::SupplyParamValue(const QString& name, QVariant& value)
{
    if (const TVoParam* active = FActiveParams.FindParam(name)) {
        value = active->Value;
        return;
    }
    // The caller may have added to its own filter since, when it was told of a record.
    AddFixedParams(FOrigFilter);
    const TVoParam* param = FActiveParams.FindParam(name);
    if (!param)
        param = FOrigFilter.ParameterizedWhere.Params.FindParam(name);
    if (!param)
        return;
    value = SameText(param->FieldName, FSearchRow->SearchFieldName()) ? SearchPattern().Text() : param->Value;
    if (VarToStr(value).isEmpty() && FindDefaultDatabase() && IsOracleDatabase())
        value = u" "_s;
}

bool TVoFilterDialogForm::UsesFixedSegment() const
{
    return !FFixedWhereSegment->isHidden() && FFixedWhereSegment->Checked();
}

void TVoFilterDialogForm::UpdateFilterActive()
{
    const bool isActive = FCriteria->FilterCriteriaCount() > 0 || UsesFixedSegment();
    FFilterActive->setEnabled(isActive);
    FFilterActive->SetChecked(isActive);
}

void TVoFilterDialogForm::LookUpKey()
{
    try {
        SearchPattern().PerformLookup(TVoSearchMode::smDistinctWithAll, AllRows);
    } catch (const Exception&) {
        // A typed text need not be comparable with the key at all.
        Search(AllRows);
    }
}

/// An empty grid alone would pass for a search that has found nothing, so a failure is told: but only from the event
/// loop, since this may run in the middle of a drop or of a change of focus.
void TVoFilterDialogForm::Search(int initialRowCount)
{
    try {
        SearchPattern().PerformLookup(TVoSearchMode::smFullTextSearch, initialRowCount);
    } catch (const Exception&) {
        QTimer::singleShot(0, this, [error = std::current_exception()] { HandleException(error); });
    }
}

/// A quick typist's Enter must not take a row of the text before.
void TVoFilterDialogForm::FinishTyping()
{
    const TVoCustomLookupComboBox& pattern = SearchPattern();
    const QVariant searched = pattern.Lookup().DataProvider().LastParams().Filter.Pattern;
    if (pattern.ModifiedAfterEnter() && VarToStr(searched) != pattern.Text())
        Search(OnePage);
}

void TVoFilterDialogForm::SearchFieldChanged()
{
    const QString fieldName = FSearchRow->SearchFieldName();
    if (fieldName.isEmpty()) {
        FSearchRow->HideDateHint();
        return;
    }
    if (!SameText(fieldName, u"acKey") && !SameText(fieldName, u"acKeyView"))
        SearchPattern().SetKeyOrder(TVoSortDirection::dsdAscending);
    FFilter->DataSource.SearchFields = fieldName;
    FFilter->OrderBy.Clear();
    FFilter->OrderBy.AddField(fieldName, TVoSortDirection::dsdAscending, SearchFieldWeight);
    Grid().SortColumns().Clear();
    Grid().SortColumns().Add(FSearchRow->SearchFields().ItemIndex(), fieldName, TVoSortDirection::dsdAscending);
    SearchPattern().Lookup().UpdateCustomDataSourceInplace(fieldName);
    Search(OnePage);

    FSearchRow->AdaptToSearchField();
    if (FSearchRow->SearchFields().Focused())
        SearchPattern().setFocus();
}

void TVoFilterDialogForm::FilterCriteriaChanged()
{
    if (FIsLoading)
        return;
    FSearchRow->SetPattern(QString());
    UpdateFilterActive();
    SaveFilter();
    ApplyFilterToLookup();
    Search(AllRows);
}

} // namespace korvale
