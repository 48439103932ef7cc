// The search form's queries.

#include "common/hooks/RedirectedFunctions.h"
#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "controls/editors/LabeledEditors.h"
#include "controls/grids/table/TableView.h"
#include "lookup/search/LookupForm.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

#include <QScopedValueRollback>

namespace korvale {

namespace {

// With these options Locate also accepts a value that only begins the field, in either case, so
// "ab" can land on "ABC1".
constexpr TLocateOptions ByBeginning = TLocateOption::loCaseInsensitive | TLocateOption::loPartialKey;

} // namespace

TGridModel& TnvLookupForm2::Model() const
{
    return FView->DataController();
}

TDataSet& TnvLookupForm2::DataSet() const
{
    if (!Model().DataSet())
        throw Exception(u"Internal error on nvFindRecord !"_s);
    return *Model().DataSet();
}

TCustomMSDataSet* TnvLookupForm2::Query() const
{
    return qobject_cast<TCustomMSDataSet*>(Model().DataSet());
}

// An absent or empty mapping falls back to the given name, so callers can pass the name of an
// unmapped column too.
QString TnvLookupForm2::MappedName(const QString& fieldName) const
{
    const QString mapped = FFieldsMapping.Value(fieldName);
    return mapped.isEmpty() ? fieldName : mapped;
}

// Only the first column counts here, because it is the one that SearchField searches by.
bool TnvLookupForm2::IsSearchMapped() const
{
    return !Model().Columns().isEmpty() && !FFieldsMapping.Value(Model().Columns().first()->FieldName()).isEmpty();
}

// Without columns the search goes by the key field. A name that the dataset lacks counts as wide
// text, which makes SearchValue take its text branch.
TSearchField TnvLookupForm2::SearchField() const
{
    const QString name = MappedName(Model().Columns().isEmpty() ? FKeyField : Model().Columns().first()->FieldName());
    const TField* field = DataSet().FindField(name);
    return {name, field ? field->DataType() : TFieldType::ftWideString};
}

QVariant TnvLookupForm2::SearchValue() const
{
    const TFieldType type = SearchField().DataType;
    const QString text = FTextEdit->Text();
    if (IsDateTimeType(type))
        return FDateEdit->GetDate();
    // Blank text searches from 0. Text that is no number gives an empty QVariant, which Search
    // turns into an error.
    if (IsNumericType(type))
        return IsBlank(text) ? QVariant(0) : ParseSearchNumber(text).value_or(QVariant());
    // Oracle treats an empty string as null, and a comparison with null holds for no row, so a
    // single space is the value there.
    if (text.isEmpty())
        return IsOracleDatabase() ? u" "_s : u""_s;
    if (!IsSearchMapped())
        return text;
    // Two dashes mark the text as a key view, which is converted to a key. Other text may be a
    // short key and is filled up.
    return text.count(u'-') == 2 ? GetRedirectedFunctions().GetKeyFromKeyView(text)
                                 : FStatement.ExpandDocumentKey(text);
}

void TnvLookupForm2::Search()
{
    FRefreshTimer.stop();
    if (!CancelEdit())
        return;
    const TSearchField field = SearchField();
    // The lambdas below refer to these two locals, which works because Reopen calls both before it
    // returns.
    const QVariant value = SearchValue();
    if (VarIsEmpty(value))
        throw EConvertError(u"'%1' ni število."_s.arg(FTextEdit->Text()));
    // Only a TCustomMSDataSet can take a new statement. Another dataset is just positioned within
    // the rows it has.
    if (Query())
        Reopen(
            [&](TSearchStatement& statement) { statement.SetSearch(field, value); }, [&] { PositionOn(field, value); });
    else
        PositionOn(field, value);
}

/// A dataset that cannot leave its edit ends the form.
bool TnvLookupForm2::CancelEdit()
{
    // The pending edit is discarded, not posted. After false the form is on its way out, so
    // callers must leave the dataset alone.
    if (!DataSet().IsEditing() || Guarded([this] { DataSet().Cancel(); }))
        return true;
    FRefreshTimer.stop();
    SetModalResult(mrCancel);
    return false;
}

void TnvLookupForm2::PositionOn(const TSearchField& field, const QVariant& value)
{
    TDataSet& dataSet = DataSet();
    const TVoSortField order = FStatement.Order().Fields.value(0);
    // With the rows sorted by the searched field, the condition ">= value" has already put the
    // nearest match at one end: the first row when ascending, where Reopen stands, and the last
    // when descending. Searching for "M" in a descending list gives Z down to M, hence Last.
    if (SameText(order.FieldName, field.Name)) {
        if (order.SortDirection == TVoSortDirection::dsdDescending)
            dataSet.Last();
        return;
    }
    const auto locate = [&](const QString& name, const QVariant& wanted) {
        // The field is looked up first, so that a name the dataset lacks counts as not found.
        return dataSet.FindField(name) && dataSet.Locate(name, wanted, ByBeginning);
    };
    // The first column may hold the key view and not the key, so a failed search is repeated there
    // with the value converted back.
    if (!locate(field.Name, value) && IsSearchMapped())
        locate(Model().Columns().first()->FieldName(), GetRedirectedFunctions().GetKeyViewFromKey(VarToStr(value)));
}

void TnvLookupForm2::SortBy(const TGridColumn& column)
{
    const TField* field = column.Field();
    // A field that is not fkData has no column of its own in the statement to sort by. CancelEdit
    // stands last in the chain, so that an edit is not thrown away for a column that cannot be
    // sorted.
    if (!Query() || !field || field->FieldKind() != TFieldKind::fkData || field->IsBlob() || !CancelEdit())
        return;
    // Read now, because the reopen closes the dataset and loses the row. With a null key the
    // dataset stays on its first row.
    const QVariant key = DataSet().FindField(FKeyField) ? DataSet().FieldValues(FKeyField) : Null();
    const auto returnToKey = [&] {
        if (!VarIsNull(key))
            DataSet().Locate(FKeyField, key);
    };
    Reopen([&](TSearchStatement& statement) { statement.InvertOrder(MappedName(column.FieldName())); }, returnToKey);
    ShowOrder();
}

/// The dataset's handlers hear of it once it stands on its row. If the query fails, all is as it was.
void TnvLookupForm2::Reopen(const std::function<void(TSearchStatement&)>& change, const std::function<void()>& position)
{
    TCustomMSDataSet* query = Query();
    if (!query)
        return;
    // The change is made on a copy. FStatement takes it over only after Requery has succeeded, so
    // a query that raises leaves the form with the statement that its rows came from.
    TSearchStatement statement = FStatement;
    change(statement);
    const bool isLimited = FOwnDataSet && FSearchRows > 0;
    const TControlsDisabler quiet(*query);
    const auto announce = [query] {
        for (const auto event : {&TDataSet::AfterOpen, &TDataSet::BeforeScroll, &TDataSet::AfterScroll})
            FireEvent(*query, event);
    };
    try {
        // Both guards end with the try block, before the catch body or the final announce runs, so
        // announce finds the handlers in place again. They also silence the reopening that Requery
        // does when it falls back to the old statement.
        const TScrollEventsHold hold(*query);
        const QScopedValueRollback afterOpen(query->AfterOpen, TDataSetNotifyEvent());
        Requery(*query, [&] {
            query->SetSQL(isLimited ? TdbFunctions::sqlMakeTopQuery(statement.SQL(), FSearchRows) : statement.SQL());
            statement.AssignParams(query->Params());
        });
        FStatement = statement;
        // Kept in the form that the constructor of TSearchStatement takes as `added`, to strip
        // these terms from the statement again.
        SetTagValue(*query, u"WhereAdd"_s, statement.AddedCondition());
        if (!query->Active())
            throw Exception(u"Internal error on nvFindRecord !"_s);
        // A local sort would override the statement's ORDER BY, on which the choice between first
        // and last row in PositionOn rests.
        query->SetIndexFieldNames({});
        query->First();
        if (position)
            position();
    } catch (const Exception&) {
        // Requery may have reopened the old statement while the handlers were silenced, so they
        // are told of it before the error goes on.
        if (query->Active())
            announce();
        throw;
    }
    announce();
}

} // namespace korvale
