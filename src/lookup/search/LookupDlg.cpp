#include "lookup/search/LookupDlg.h"

#include "common/hooks/RedirectedFunctions.h"
#include "common/sql/SqlText.h"
#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "dataaccess/provider/Interfaces.h"
#include "lookup/filter/FilterDialog.h"
#include "lookup/search/LookupForm.h"
#include "lookup/search/SearchGlyphs.h"
#include "platform/Text.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korvale {

namespace {

void ConvertKeyView(const QString&, const QString&, QVariant& value)
{
    if (VarIsStr(value))
        value = GetRedirectedFunctions().GetKeyFromKeyView(VarToStr(value));
}

QString InParentheses(const QString& condition)
{
    return u"(%1)"_s.arg(TdbFunctions::sqlRemoveEnters(condition));
}

/// The fields by which `dataSet` can find a record of `source`: its key fields, or without any all that both have.
QStringList IdentifyingFields(const TDataSet& dataSet, const TDataSet& source)
{
    const auto* framework = qobject_cast<const TnvDataset*>(&dataSet);
    QStringList names;
    for (const QString& name : (framework ? framework->KeyFields() : QString()).split(u';')) {
        if (source.FindField(Trim(name)))
            names << Trim(name);
    }
    if (!names.isEmpty())
        return names;
    for (const TField& field : source.Fields()) {
        if (!field.IsBlob() && dataSet.FindField(field.FieldName()))
            names << field.FieldName();
    }
    return names;
}

} // namespace

TnvLookupDlg2::TnvLookupDlg2(QWidget* parent)
    : TTextEdit(parent)
{
    FieldsMapping.SetText(DefaultFieldsMapping);
    Properties().AddButton({.Kind = TEditButtonKind::bkEllipsis, .Glyph = QPixmap::fromImage(FunnelGlyph())});
    FDataLink.OnActiveChange = [this] { DropUnusedMappings(); };
    ApplyEditStyle(this);
}

TDataSet* TnvLookupDlg2::DataSet() const
{
    TDataSet* dataSet = FDataLink.DataSet();
    return dataSet && dataSet->Active() ? dataSet : nullptr;
}

void TnvLookupDlg2::DropUnusedMappings()
{
    for (int index = FieldsMapping.Count() - 1; DataSet() && index >= 0; --index) {
        if (!DataSet()->FindField(FieldsMapping.Name(index)))
            FieldsMapping.Delete(index);
    }
}

QString TnvLookupDlg2::GetKeyFieldname() const
{
    const QString mapped = FieldsMapping.Value(FDataField);
    return mapped.isEmpty() ? FDataField : mapped;
}

void TnvLookupDlg2::ShowFieldText()
{
    const TField* field = DataSet() ? DataSet()->FindField(FDataField) : nullptr;
    if (!field)
        return;
    LockChangeEvents(true);
    const auto unlock = qScopeGuard([this] { LockChangeEvents(false); });
    SetText(field->AsString());
    SelectAll();
}

void TnvLookupDlg2::SetShowsFilter(bool showsFilter)
{
    Properties().Buttons.Change([showsFilter](QList<TEditButton>& buttons) {
        if (!buttons.isEmpty())
            buttons[0].Kind = showsFilter ? TEditButtonKind::bkGlyph : TEditButtonKind::bkEllipsis;
    });
}

QString TnvLookupDlg2::FixedCondition() const
{
    const TVoFilter::TFixedWhereSegment& fixed = FVoFilter.FixedWhereSegment;
    return fixed.Enabled && !IsBlank(fixed.Segment) ? InParentheses(fixed.Segment) : QString();
}

void TnvLookupDlg2::FillVoFilter(bool bindDataSet)
{
    TDataSet* dataSet = DataSet();
    if (!dataSet)
        return;
    FVoFilter.DataSetSource = dataSet;
    FVoFilter.DataSet = bindDataSet ? dataSet : nullptr;

    TVoDataSourceInfo& source = FVoFilter.DataSource;
    source.ResultField = source.KeyFields = GetKeyFieldname();
    source.SearchFields = FDataField;
    source.SQL = UnfilteredStatement(*dataSet);
    source.OnSQLFieldMapping = ConvertKeyView;
    const QStringList columns = FillFilterColumns(*dataSet);
    if (SQLNavigation) {
        source.SQLFieldMappings = FieldsMapping.Items().join(u'|');
        source.SQL = TdbFunctions::sqlSubstituteSelectFields(
            source.SQL, SearchSelectList(columns, FieldsMapping, GetKeyFieldname()));
    }

    FVoFilter.FixedParams.Init();
    if (auto* query = qobject_cast<TCustomMSDataSet*>(dataSet)) {
        for (const TParam& param : query->Params())
            FVoFilter.FixedParams.AddField(param.Name(), param.Value());
        // The parameters that stand for the filter's criteria take its values.
        AssignFilterParams(query->Params(), FVoFilter.ParameterizedWhere.Params);
    }
    FVoFilter.ParseFilterStorage(TagValue(*dataSet, u"FilterStorage"_s), true);
}

/// Without what ties the dataset to one record, and without the fixed segment, which the user may turn off.
QString TnvLookupDlg2::UnfilteredStatement(const TDataSet& dataSet) const
{
    const QString initial = TagValue(dataSet, u"SaveInitialSQL"_s);
    QString sql = initial.isEmpty() ? GetDataSetSQL(&dataSet) : initial;
    QString where = TdbFunctions::sqlExtractWhereCondition(sql, u':' + GetKeyFieldname(), false);
    where = StripAddedCondition(where, InParentheses(FVoFilter.FixedWhereSegment.Segment));
    sql = SetSQLWhere(sql, where);
    return SameText(FDataField, u"acKeyView") ? TdbFunctions::sqlRemoveWhereCondition(sql, u"acKey"_s) : sql;
}

/// Returns the names of their fields. Without ListFieldNames they are the dataset's own.
QStringList TnvLookupDlg2::FillFilterColumns(const TDataSet& dataSet)
{
    QStringList names, captions, widths, formats;
    const auto add = [&](const TField& field, const QString& caption, int width) {
        names << field.FieldName();
        captions << caption;
        widths << QString::number(width);
        formats << (field.IsNumeric() ? field.DisplayFormat() : QString());
    };
    TFieldList listed;
    listed.FillFromSelected(ListFieldNames);
    for (const TFieldProps& column : listed) {
        if (const TField* field = dataSet.FindField(column.FieldName))
            add(*field, column.FieldCaption, column.WidthInPixels());
    }
    for (const TField& field : dataSet.Fields()) {
        if (listed.empty() && field.Visible() && field.FieldKind() == TFieldKind::fkData && !field.IsBlob())
            add(field, field.DisplayLabel(), TVoDataSourceColumns().GetWidth(0));
    }
    FVoFilter.DataSource.Columns = {names.join(u'|'), captions.join(u'|'), widths.join(u'|'), formats.join(u'|'), {}};
    return names;
}

void TnvLookupDlg2::DoButtonClick(int index)
{
    TTextEdit::DoButtonClick(index);
    Search(true);
}

void TnvLookupDlg2::DoChange()
{
    TTextEdit::DoChange();
    if (!AreChangeEventsLocked())
        Search(false);
}

void TnvLookupDlg2::Search(bool byButton)
{
    if (FIsSearching || !DataSet() || FDataField.isEmpty())
        return;
    const QScopedValueRollback searching(FIsSearching, true);

    // Posting shows the field's text anew, in the place of what was typed.
    const QString text = Text();
    const auto showField = qScopeGuard([this] { Guarded([this] { ShowFieldText(); }); });
    DataSet()->CheckBrowseMode();
    if (UseInternalDS)
        SearchInFilterDialog(text, byButton);
    else
        SearchInForm(text);
}

void TnvLookupDlg2::SearchInForm(const QString& text)
{
    const TLookupSearch search{.DataSource = DataSource(),
        .FieldName = FDataField,
        .Value = text,
        .SearchRows = SearchRows,
        .FieldsMapping = FieldsMapping.Text()};
    const auto form = CreateForm<TnvLookupForm2>(window(), search, ListFieldNames);
    form->SetStopScrollEvents(StopScrollEvents);
    if (form->ShowModal() == mrOk)
        Report(nullptr, form->Value(), TNewValueMode::nvmSearchForm);
}

void TnvLookupDlg2::SearchInFilterDialog(const QString& text, bool byButton)
{
    FillVoFilter(byButton);
    FVoFilter.Key.Value = text;
    FVoFilter.Key.ValueIsPartial = !byButton;
    FVoFilter.CurRec = {};
    const QVariant previousKey = DataSet()->FieldValues(GetKeyFieldname());
    const bool isConfirmed = TVoFilterDialogForm::EditFilter(
        window(), FVoFilter, &font(), true, [this](IVoRecord* record) { FollowRecord(record); }, parentWidget());
    if (auto* query = qobject_cast<TCustomMSDataSet*>(DataSet()); query && isConfirmed && !SQLNavigation)
        RequeryFromChosenKey(*query);

    const QVariant key = isConfirmed ? FVoFilter.Key.Value : previousKey;
    if (FVoFilter.CurRec.Fields.isEmpty() || VarToStr(key) != FNewValue)
        FVoFilter.CurRec = {key, GetKeyFieldname()};
    Report(&FVoFilter, key, TNewValueMode::nvmFilterDialog);
}

void TnvLookupDlg2::RequeryFromChosenKey(TCustomMSDataSet& dataSet)
{
    const TVoDataSourceInfo& source = FVoFilter.DataSource;
    TVoFilter fromKey(FVoFilter.FilterStorage);
    TVoFilter::TParameterizedWhere& where = fromKey.ParameterizedWhere;
    const QString keyParam = where.Params.AddParam(u"FilterKey"_s, source.ResultField, FVoFilter.Key.Value).Name;
    QString sql = TdbFunctions::sqlAddWhere(source.SQL, where.Where);
    sql = TdbFunctions::sqlAddWhere(sql, u"%1 >= :%2"_s.arg(source.ResultField, keyParam));
    FVoFilter.OrderBy.AddField(source.ResultField);
    sql = SetSQLOrderBy(sql, FVoFilter.OrderBy.ToSQL({}, true));

    SetTagValue(dataSet, u"SaveInitialSQL"_s, source.SQL);
    Requery(dataSet, [&] {
        // The dashboard builds its statement itself.
        if (!SameText(dataSet.objectName(), u"tRepDash"))
            dataSet.SetSQL(sql);
        AssignFilterParams(dataSet.Params(), where.Params);
    });
}

void TnvLookupDlg2::FollowRecord(IVoRecord* record)
{
    QVariant key = QString();
    if (record && DataSet()) {
        key = record->GetFieldValueByName(GetKeyFieldname());
        const QStringList names = IdentifyingFields(*DataSet(), record->GetDataSet());
        QVariantList values;
        for (const QString& name : names)
            values << record->GetFieldValueByName(name);
        FVoFilter.CurRec = {values.size() == 1 ? values.first() : values, names.join(u';')};
    }
    FNewValue = VarToStr(key);
    if (RefreshNavigator)
        Report(&FVoFilter, key, TNewValueMode::nvmFilterDialog);
}

void TnvLookupDlg2::Report(TVoFilter* filter, const QVariant& value, TNewValueMode mode)
{
    FNewValue = VarToStr(value);
    if (const auto handler = OnNewValue)
        handler(filter, value, mode);
}

} // namespace korvale
