// The navigator's SQL navigation, and what it does with a record that the search edit has found.

#include "common/hooks/RedirectedFunctions.h"
#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "lookup/navigator/KeysetQuery.h"
#include "lookup/navigator/Navigator.h"
#include "lookup/search/LookupDlg.h"
#include "lookup/search/Requery.h"
#include "platform/Literals.h"

namespace korvale {

using enum TNavigate3Btn;

namespace {

QString KeyCondition(const QString& keyField)
{
    return u"%1 = :%1"_s.arg(keyField);
}

/// On the dataset's database, or else on its connection.
std::unique_ptr<TnvDataset> NewSearchDataset(TCustomMSDataSet& dataSet)
{
    const auto* framework = qobject_cast<TnvDataset*>(&dataSet);
    if (framework && framework->Database())
        return framework->Database()->CreateDataset();
    auto search = std::make_unique<TnvDataset>();
    search->SetConnection(dataSet.Connection());
    return search;
}

} // namespace

// Never returns null: a dataset of another kind, or one without a key field, raises before a
// statement is built.
TCustomMSDataSet& TNavigator3::Query() const
{
    auto* query = qobject_cast<TCustomMSDataSet*>(FDataLink->DataSet());
    if (!query || KeyFieldName().isEmpty())
        throw EDatabaseError(u"SQL navigation needs a query and its key field."_s);
    return *query;
}

QString TNavigator3::KeyFieldName() const
{
    const QString name = FLookup->GetKeyFieldname();
    const auto* framework = qobject_cast<const TnvDataset*>(FDataLink->DataSet());
    // A key field named in the search edit wins; the dataset's own KeyFields serve only when the
    // edit names none.
    return name.isEmpty() && framework ? framework->KeyFields() : name;
}

// Call this while the dataset is still on the record to move from, since the values of that record
// are read here. It also fills the edit's filter, whose params NavigateBySQL assigns afterwards,
// so it has to run first.
TKeysetQuery TNavigator3::KeysetFromCurrentRecord()
{
    const TRedirectedFunctions& host = GetRedirectedFunctions();
    TKeysetQuery keyset(
        Query().FinalSQL(), KeyFieldName(), {host.IsNavigatorDocTypeForm(this), host.IsNavigatorDescendingOrder(this)});
    FLookup->FillVoFilter(false);
    keyset.AddCondition(FLookup->VoFilter().ParameterizedWhere.Where);
    keyset.AddCondition(FLookup->FixedCondition());
    keyset.ReadCurrentValues(Query());
    return keyset;
}

// The neighbour is looked up with a separate dataset, so the visible one keeps its record until a
// key is known. Returns false when there is none.
bool TNavigator3::NavigateBySQL(TNavigate3Btn move, const TKeysetQuery& keyset)
{
    TCustomMSDataSet& dataSet = Query();
    const std::unique_ptr<TnvDataset> search = NewSearchDataset(dataSet);
    Requery(*search, [&] {
        search->SetSQL(keyset.SQL(move));
        search->Params().AssignValues(dataSet.Params());
        keyset.AssignCurrentValues(search->Params());
        AssignFilterParams(search->Params(), FLookup->VoFilter().ParameterizedWhere.Params);
    });
    UpdateSearchButton();
    if (search->IsEmpty()) {
        // Nothing before the record means that it is the first, and nothing after it that it is
        // the last. An nbPrior that lands on the first record leaves both flags false; the next
        // nbPrior finds nothing and sets the first one.
        SetEnds(move == nbPrior, move == nbNext);
        return false;
    }
    const QString keyField = KeyFieldName();
    // Fired by hand while the dataset still holds the old record, because the move is a reopening
    // and not a step of the cursor.
    FireEvent(dataSet, &TDataSet::BeforeScroll);
    // A statement that already has a param named like the key field is used as it is, as with
    // acSubject = :acSubject; otherwise that condition is added. The search's first column is
    // taken as the key.
    OpenOnKey(dataSet.FindParam(keyField) ? dataSet.SQL() : TdbFunctions::sqlAddWhere(&dataSet, KeyCondition(keyField)),
        search->Fields()[0].Value());
    SetEnds(move == nbFirst, move == nbLast);
    return true;
}

void TNavigator3::OpenOnKey(const QString& sql, const QVariant& key)
{
    TCustomMSDataSet& dataSet = Query();
    const QString keyField = KeyFieldName();
    const TField* field = dataSet.FindField(keyField);
    // Determined before the statement is replaced; without such a field the type comes from the
    // key itself.
    const TFieldType type = field ? field->DataType() : FieldTypeOf(key);
    Requery(dataSet, [&] {
        dataSet.SetSQL(sql);
        TParam& param = dataSet.ParamByName(keyField);
        param.SetDataType(type);
        // A key that cannot be turned into the field's type becomes Null, and an SQL comparison
        // with NULL matches no record.
        param.SetValue(ComparableValue(key, type).value_or(Null()));
    });
}

void TNavigator3::SetEnds(bool isAtBeginning, bool isAtEnd)
{
    FInternalBOF = isAtBeginning;
    FInternalEOF = isAtEnd;
    // Last, so that both flags already have their new values when it runs.
    DataChanged();
}

/// The filter's statement and order with the dataset's own fields, for one key.
QString TNavigator3::FilteredStatement(TVoFilter& filter) const
{
    const QString keyField = KeyFieldName();
    QString sql =
        TdbFunctions::sqlSubstituteSelectFields(filter.DataSource.SQL, TdbFunctions::sqlGetSelectFromSQL(&Query()));
    // The WHERE is rewritten with regard to the key's param before the next line adds the key
    // condition itself.
    sql = SetSQLWhere(sql, TdbFunctions::sqlExtractWhereCondition(sql, u':' + keyField, false));
    sql = TdbFunctions::sqlAddWhere(TdbFunctions::sqlAddWhere(sql, KeyCondition(keyField)), FLookup->FixedCondition());
    return filter.OrderBy.Count() > 0 ? SetSQLOrderBy(sql, filter.OrderBy.ToSQL({}, true)) : sql;
}

void TNavigator3::TakeNewValue(TVoFilter* filter, const QVariant& value, TNewValueMode mode)
{
    TDataSet* dataSet = OpenDataSet();
    if (!dataSet)
        return;
    // With SQL navigation the dataset is reopened only for a value from the filter dialog. With an
    // internal dataset the record is located by the filter's current record. Otherwise the two
    // scroll events are fired here if the edit has StopScrollEvents set.
    if (FSQLNavigation) {
        if (filter && mode == TNewValueMode::nvmFilterDialog) {
            FireEvent(*dataSet, &TDataSet::BeforeScroll);
            OpenOnKey(FilteredStatement(*filter), value);
        }
    } else if (SQLNavigationInt()) {
        if (filter && !filter->CurRec.Fields.isEmpty())
            dataSet->Locate(filter->CurRec.Fields, filter->CurRec.Values, TLocateOption::loCaseInsensitive);
    } else if (FLookup->StopScrollEvents) {
        FireEvent(*dataSet, &TDataSet::BeforeScroll);
        FireEvent(*dataSet, &TDataSet::AfterScroll);
    }
    // Stored before UpdateSearchButton, which reads this tag to decide whether the edit shows a
    // filter.
    if (filter && SQLNavigationInt())
        SetTagValue(*dataSet, u"FilterStorage"_s, filter->FilterStorage);
    // A record found by search may stand anywhere in the order, so neither end is claimed.
    SetEnds(false, false);
    UpdateSearchButton();
}

void TNavigator3::UpdateSearchButton()
{
    const TDataSet* dataSet = FDataLink->DataSet();
    FLookup->SetShowsFilter(dataSet && !TagValue(*dataSet, u"FilterStorage"_s).isEmpty());
}

} // namespace korvale
