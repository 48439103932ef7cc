#include "dataset/MasterLink.h"

#include "platform/Variant.h"

namespace korvale {

TMasterLink::TMasterLink(TDataSet& detail)
    : FDetail(detail)
{
}

std::optional<QVariantList> TMasterLink::MasterValues() const
{
    const TDataSet* master = FDetail.ActiveMaster();
    if (!master || master->IsEmpty())
        return std::nullopt;
    QVariantList values;
    for (const TField* field : master->Fields().FieldList(FDetail.MasterFields()))
        values.append(field->Value());
    return values;
}

std::vector<TField*> TMasterLink::DetailFields() const
{
    // While the two lists are being set one after the other, they need not agree.
    if (SplitFieldNames(FDetail.DetailFields()).size() != SplitFieldNames(FDetail.MasterFields()).size())
        return {};
    return FDetail.Fields().FieldList(FDetail.DetailFields());
}

void TMasterLink::Capture()
{
    FKey.reset();
    FMaster = FDetail.ActiveMaster();
    FValues = MasterValues();
    if (!FMaster || !FDetail.FiltersByMaster())
        return;
    if (const std::vector<TField*> fields = DetailFields(); !fields.empty())
        FKey.emplace(fields, FValues.value_or(QVariantList(std::ssize(fields), Null())));
}

void TMasterLink::Release()
{
    FKey.reset();
}

void TMasterLink::Follow()
{
    if (!FDetail.Active())
        return;
    const std::optional<QVariantList> values = MasterValues();
    // Without master fields nothing here knows which values matter.
    const bool sameValues = values && FValues
        ? !values->isEmpty() && std::ranges::equal(*values, *FValues, SameFieldValue)
        : !values && !FValues;
    if (!sameValues || FMaster != FDetail.ActiveMaster())
        Relink();
}

void TMasterLink::Relink()
{
    if (!FDetail.Active() || (!FMaster && !FDetail.ActiveMaster()))
        return;
    FDetail.CheckBrowseMode();
    Capture();
    FDetail.MasterChanged();
}

void TMasterLink::FillNewRecord() const
{
    const std::optional<QVariantList> values = MasterValues();
    const QStringList names = SplitFieldNames(FDetail.DetailFields());
    if (!values || values->size() != names.size())
        return;
    for (qsizetype index = 0; index < names.size(); ++index) {
        // A query may be linked by a column that it does not select.
        if (const TField* field = FDetail.FindField(names[index]))
            FDetail.PutField(*field, ConvertToFieldType(values->at(index), field->DataType()));
    }
}

void TMasterLink::ActiveChanged()
{
    Follow();
}

void TMasterLink::RecordChanged(TField* field)
{
    if (!field || !FDetail.MasterFields().isEmpty())
        Follow();
}

void TMasterLink::CheckBrowseMode()
{
    if (FDetail.Active())
        FDetail.CheckBrowseMode();
}

} // namespace korvale
