// The search form's creation and life.

#include "lookup/search/LookupForm.h"

#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "controls/editors/LabeledEditors.h"
#include "controls/grids/table/TableView.h"
#include "lookup/combo/LookupComboBox.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

TnvLookupForm2::TnvLookupForm2(QWidget* owner, const TLookupSearch& search, const QStringList& selected)
    : TnvLookupForm2(owner)
{
    FSelected = selected;
    TFieldList fields;
    fields.FillFromSelected(selected);
    QList<TLookupListColumn> columns;
    QStringList names;
    for (const TFieldProps& field : fields) {
        if (field.FieldName.isEmpty())
            continue;
        columns.append({field.FieldName, field.FieldCaption, field.WidthInPixels(), field.FieldReadOnly});
        names << field.FieldName;
    }
    FFieldsMapping.SetText(search.FieldsMapping);
    Bind(search, names.isEmpty() ? u"*"_s : SearchSelectList(names, FFieldsMapping, search.FieldName));
    AddColumns(columns);
    MoveKeyColumnFirst();
    Start(search.Value, FOwnDataSet || !FSelectOnShow);
}

TnvLookupForm2::TnvLookupForm2(QWidget* owner, const TLookupSearch& search, const QList<TLookupListColumn>& columns)
    : TnvLookupForm2(owner)
{
    FFieldsMapping.SetText(search.FieldsMapping);
    Bind(search, {});
    AddColumns(columns);
    MoveKeyColumnFirst();
    Start(search.Value, FOwnDataSet || !FSelectOnShow);
}

TnvLookupForm2::TnvLookupForm2(TVoCustomLookupComboBox& sender)
    : TnvLookupForm2(sender.window())
{
    TVoDataSourceInfo source;
    if (!sender.Lookup().MakeCurrentDataSourceCopy(source) || source.SearchFields.isEmpty())
        throw Exception(u"SearchFields not set !"_s);
    FKeyField = BarListItem(source.SearchFields, 0);
    FStatement = TSearchStatement(source.SQL);
    // The statement is the lookup's own, and so are the values of its parameters.
    TParams params;
    for (const auto& [name, value] : sender.Properties().ParamValues(source.SQL))
        params.Add(name).SetValue(VarIsEmpty(value) ? Null() : value);
    OpenOwnDataSet(nullptr, params);
    QList<TLookupListColumn> columns;
    const TVoDataSourceColumns& given = source.Columns;
    for (int index = 0; index < given.FieldNameCount(); ++index)
        columns.append({given.GetFieldName(index), given.GetDisplayName(index), given.GetWidth(index), true});
    AddColumns(columns);
    MoveKeyColumnFirst();
    Start(sender.Text(), true);
}

// The controls call back into the form, and the grid shows a dataset that is a member.
TnvLookupForm2::~TnvLookupForm2()
{
    hide();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

/// With a select list, the form's own dataset reads just that, and of all keys.
void TnvLookupForm2::Bind(const TLookupSearch& search, const QString& selectList)
{
    if (search.FieldName.isEmpty())
        throw Exception(u"KeyField not set !"_s);
    TDataSet* callers = search.DataSource ? search.DataSource->DataSet() : nullptr;
    if (!callers)
        throw Exception(u"DataSource not set !"_s);
    FKeyField = search.FieldName;
    FSearchRows = search.SearchRows;
    PostIfEditing(callers);
    const TField* key = callers->Active() ? callers->FindField(FKeyField) : nullptr;
    FSelectOnShow = key && SameText(key->AsString(), search.Value);

    const QString added = TagValue(*callers, u"WhereAdd"_s);
    auto* query = qobject_cast<TCustomMSDataSet*>(callers);
    if (!query || !search.UseIntDS) {
        FStatement = TSearchStatement(GetDataSetSQL(callers), added);
        Model().SetDataSource(search.DataSource);
        return;
    }
    QString sql = TSearchStatement(query->FinalSQL(), added).SQL();
    if (!selectList.isEmpty())
        sql =
            TdbFunctions::sqlRemoveWhereCondition(TdbFunctions::sqlSubstituteSelectFields(sql, selectList), FKeyField);
    FStatement = TSearchStatement(sql);
    OpenOwnDataSet(qobject_cast<TnvDataset*>(callers), query->Params());
}

/// With one row, which is enough to learn its fields.
void TnvLookupForm2::OpenOwnDataSet(const TnvDataset* model, const TParams& params)
{
    FOwnDataSet = model && model->Database() ? model->Database()->CreateDataset() : std::make_unique<TnvDataset>();
    FOwnDataSet->SetReadOnly(true);
    if (model)
        FOwnDataSet->slTag = model->slTag;
    Requery(*FOwnDataSet, [&] {
        FOwnDataSet->SetSQL(TdbFunctions::sqlMakeTopQuery(FStatement.SQL(), 1));
        FOwnDataSet->Params().AssignValues(params);
    });
    FOwnSource.SetDataSet(FOwnDataSet.get());
    Model().SetDataSource(&FOwnSource);
    connect(&FOwnSource, &TDataSource::DataChanged, &FNewValueTimer, [this] { FNewValueTimer.start(); });
}

void TnvLookupForm2::AddColumns(const QList<TLookupListColumn>& columns)
{
    for (const TLookupListColumn& given : columns) {
        TGridColumn& column = Model().CreateColumn(given.FieldName, given.Caption);
        column.SetEditing(!given.ReadOnly);
        if (given.Width > 0)
            column.SetWidth(given.Width);
    }
    if (columns.isEmpty()) {
        Model().CreateAllColumns();
        FFitsColumns = true;
    }
}

// The first column is the one that is searched, and the first value is a key.
void TnvLookupForm2::MoveKeyColumnFirst()
{
    if (TGridColumn* key = Model().ColumnByFieldName(FKeyField))
        key->SetIndex(0);
}

void TnvLookupForm2::Start(const QString& value, bool searches)
{
    FillSearchColumns();
    ShowOrder();
    ShowSearchEditor();
    FTextEdit->SetText(value);
    FRefreshTimer.stop();

    // The form opens even so: another value may do.
    if (searches)
        Guarded([this] { Search(); });
}

void TnvLookupForm2::SetStopScrollEvents(bool stop)
{
    if (!stop)
        FScrollEventsHold.reset();
    else if (!FScrollEventsHold)
        FScrollEventsHold.emplace(DataSet());
}

void TnvLookupForm2::DoShow()
{
    TnvBaseFormSkinned::DoShow();
    if (FFitsColumns)
        FView->ApplyBestFit();
    if (FTextEdit->isHidden()) {
        FDateEdit->setFocus();
        return;
    }
    FTextEdit->setFocus();
    if (FSelectOnShow)
        FTextEdit->SelectAll();
    else
        FTextEdit->InnerEdit().end(false);
}

void TnvLookupForm2::DoClose(TCloseAction& action)
{
    TnvBaseFormSkinned::DoClose(action);
    FScrollEventsHold.reset();
    if (Query() && Query()->Active() && Query()->FindField(FKeyField))
        Query()->SetIndexFieldNames(FKeyField);
    FValue = KeyText();
    FRefreshTimer.stop();
    FNewValueTimer.stop();
}

QString TnvLookupForm2::KeyText() const
{
    const TDataSet* dataSet = Model().DataSet();
    const TField* key = dataSet && dataSet->Active() ? dataSet->FindField(FKeyField) : nullptr;
    return key ? key->AsString() : QString();
}

void TnvLookupForm2::ReportNewValue()
{
    FValue = KeyText();
    if (OnNewValue)
        OnNewValue(*this, SearchSQL(), FValue, FOwnDataSet->slTag.Text());
}

} // namespace korvale
