#include "lookup/navigator/DuplicateRecord.h"

#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "lookup/search/Requery.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

constexpr QStringView ServerFilledFields[] = {u"anQId", u"adTimeIns", u"adTimeChg", u"anUserIns", u"anUserChg"};

bool IsCopied(const TField& field)
{
    return field.FieldKind() == TFieldKind::fkData && !field.ReadOnly() && !field.Definition().Identity;
}

bool IsServerFilled(const TField& field)
{
    return std::ranges::any_of(ServerFilledFields, [&](QStringView name) { return SameText(name, field.FieldName()); });
}

QVariant CopiedValue(const TField& field)
{
    const bool isNoDate =
        field.IsDateTime() && field.DataType() != TFieldType::ftTime && field.AsDateTime().Date().year() < 1900;
    return isNoDate || IsServerFilled(field) ? Null() : field.Value();
}

/// The fields of the table's foremost key, as the business system's dictionary has them.
QStringList KeyFieldNames(const TDataSet& dataSet)
{
    if (!qobject_cast<const TnvDataset*>(&dataSet) || !FindDefaultDatabase())
        return {};
    QString table = TdbFunctions::sqlGetTableNameFromSQL(&dataSet);
    if (table.startsWith(u'v', Qt::CaseInsensitive))
        table[0] = u't';
    TnvDataset index(GetDefaultDatabase());
    Requery(index, [&] {
        index.SetSQL(u"SELECT TOP 1 acFieldSName FROM tSV_SysIndex WHERE acTableName = :acTableName "
                     u"ORDER BY acIxPrimary DESC, acIxUnique DESC, anSeqNo"_s);
        index.SetParam(u"acTableName"_s, table);
    });
    return index.FieldByName(u"acFieldSName"_s).AsString().split(u';');
}

} // namespace

QString MarkedAsCopy(QString text, int fieldSize)
{
    if (text.size() < fieldSize)
        return text + u'?';
    const auto last = std::find_if(text.rbegin(), text.rend(), [](QChar letter) { return letter != u'?'; });
    if (last != text.rend())
        *last = u'?';
    return text;
}

void DuplicateCurrentRecord(TDataSet& dataSet)
{
    PostIfEditing(&dataSet);
    std::vector<std::pair<TField*, QVariant>> copy;
    for (TField& field : dataSet.Fields()) {
        if (IsCopied(field))
            copy.emplace_back(&field, CopiedValue(field));
    }
    for (const QString& name : KeyFieldNames(dataSet)) {
        for (auto& [field, value] : copy) {
            if (SameText(field->FieldName(), Trim(name)) && field->DataType() == TFieldType::ftString)
                value = MarkedAsCopy(VarToStr(value), field->Size());
        }
    }
    dataSet.Insert();
    for (const auto& [field, value] : copy) {
        // What the server fills stays unwritten, and so gets its default.
        if (!IsServerFilled(*field) || !field->IsNull())
            field->SetValue(value);
    }
}

} // namespace korvale
