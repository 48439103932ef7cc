#include "component/nvdatabase/cache/CopyWriter.h"

#include "component/nvdatabase/blob/Compression.h"
#include "component/nvdatabase/cache/CacheDatasets.h"
#include "component/nvdatabase/rules/ReferentialStatements.h"
#include "platform/DelimitedText.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <QScopeGuard>

namespace korvale {

using enum TDataSetState;
using enum TStatementType;

namespace {

constexpr QStringView OldPrefix = u"OLD_";

/// The names of the key fields; none unless the copy has them all.
QStringList KeyNames(const TnvDatasetCache& owner, const TDataSet& copy)
{
    const QStringList names = SplitFieldNames(owner.KeyFields());
    const bool complete = std::ranges::all_of(names, [&](const QString& name) { return copy.FindField(name); });
    return complete ? names : QStringList();
}

/// The number of the record of `rows` that has the values which the copy's record had before its change.
int FindSameRecord(TDataSet& rows, const TDataSet& copy, const QStringList& names)
{
    QVariantList values;
    for (const QString& name : names)
        values << copy.FieldByName(name).OldValue();
    return rows.FindRecNo(names.join(u';'), values.size() == 1 ? values.first() : QVariant(values));
}

void TrashSiblings(TnvDatasetCache& owner, const TVirtualTableCache& copy)
{
    const QStringList key = KeyNames(owner, copy);
    // A change within a transaction may yet be rolled back, and no poll would tell: the copy that makes it goes too.
    const bool inTransaction = owner.Database() && owner.Database()->InTransaction();
    if (copy.State() == dsInsert || key.isEmpty() || inTransaction) {
        owner.CacheToTrash();
        return;
    }
    for (const TCachedCopy& sibling : owner.Copies()) {
        // A sibling that is being changed is trashed too, or its rows would be handed out again once it cancels;
        // so is a filtered one, whose filter may hide the row.
        if (sibling.get() != &copy && (sibling->Filtered() || FindSameRecord(*sibling, copy, key) > 0))
            sibling->Trash();
    }
}

std::unique_ptr<TnvDataset> NewStatement(const TnvDatasetCache& owner, const QString& sql)
{
    auto statement = std::make_unique<TnvDataset>();
    statement->SetDatabase(owner.Database());
    statement->SetDontHandleException(true);
    statement->SetCompressBlobs(owner.CompressBlobs());
    statement->SetSQL(sql);
    return statement;
}

void AssignField(TParam& param, const TField& field, QVariant value, const TnvDatasetCache& owner)
{
    if (owner.CompressBlobs() && TnvDataset::CanCompressField(field) && !VarIsNull(value))
        value = BlobValue(CompressMemoryStream(BlobBytes(value, field.DataType()), true), field.DataType());
    param.AssignFieldValue(field, value);
}

void AssignParam(TParam& param, const TnvDatasetCache& owner, const TVirtualTableCache& copy)
{
    QString name = param.Name();
    const bool isOld =
        name.startsWith(OldPrefix, Qt::CaseInsensitive) && !copy.FindField(name) && !copy.Params().FindParam(name);
    if (isOld)
        name.remove(0, OldPrefix.size());

    if (const TField* field = copy.FindField(name)) {
        AssignField(param, *field, isOld ? field->OldValue() : field->NewValue(), owner);
    } else if (const TParam* source = copy.Params().FindParam(name)) {
        param.SetDataType(source->DataType());
        param.SetValue(source->Value());
    } else {
        throw EDAError(0, u"Neither a field nor a parameter of the copy gives a value for '%1'"_s.arg(param.Name()));
    }
    param.SetParamType(TParamType::ptInput);
}

/// As the statements have that were built without key fields.
bool HasEmptyCondition(const QString& sql)
{
    return TrimmedView(sql).endsWith(u" where", Qt::CaseInsensitive);
}

void WriteDirectly(TnvDatasetCache& owner, const TVirtualTableCache& copy, const QString& sql)
{
    const auto statement = NewStatement(owner, sql);
    for (TParam& param : statement->Params())
        AssignParam(param, owner, copy);
    statement->Execute();
    owner.Visit();
}

void GoToSameRecord(TnvDataset& rows, const TnvDatasetCache& owner, const TDataSet& copy)
{
    QStringList names = KeyNames(owner, copy);
    if (names.isEmpty()) {
        names = copy.Fields().FieldNames();
        names.removeIf([&](const QString& name) { return copy.FieldByName(name).IsBlob(); });
    }
    const int recNo = FindSameRecord(rows, copy, names);
    if (recNo == 0)
        throw EDAError(0, u"Record not found or changed by another user"_s);
    rows.SetRecNo(recNo);
}

/// Makes the same change in a fresh result of the query, which knows how to write itself back.
void WriteThroughQuery(const TnvDatasetCache& owner, const TVirtualTableCache& copy, TStatementType change)
{
    const auto rows = NewStatement(owner, owner.FinalSQL());
    rows->Params().AssignValues(copy.Params());
    rows->Open();
    if (change == stInsert)
        rows->Append();
    else
        GoToSameRecord(*rows, owner, copy);

    if (change == stDelete) {
        rows->Delete();
        return;
    }
    rows->Edit();
    for (const TField& field : copy.Fields()) {
        if (field.ValueChanged())
            rows->FieldByName(field.FieldName()).SetValue(field.Value());
    }
    rows->Post();
}

} // namespace

void WriteCopyChange(TnvDatasetCache& owner, const TVirtualTableCache& copy, TStatementType change)
{
    TrashSiblings(owner, copy);
    // Afterwards, so that no other thread can file the rows as they were before the change.
    const QString tables = JoinDelimitedText(owner.CheckTables());
    const auto trashDependents = qScopeGuard([&] { TCacheDatasets::RemovesCacheForTables(tables, u','); });

    const QString sql = owner.UpdateStatements().Of(change);
    if (IsBlank(sql))
        WriteThroughQuery(owner, copy, change);
    else if (HasEmptyCondition(sql))
        throw MissingCondition(owner.UpdatingTable());
    else
        WriteDirectly(owner, copy, sql);
}

} // namespace korvale
