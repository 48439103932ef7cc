/*
 * Finds out which edited key fields of a dataset need a stored procedure to carry their change,
 * and runs those procedures with the old and new values. MarkChangedKeys loads a map of field
 * names to procedure names into the dataset and then keeps TagKeyChanged in step with the edit.
 * RunKeyChangeProcedures relies on that tag and that map, so marking has to come first.
 * AllowRIUpdate reads the same map for the opposite case, the keys that have no procedure.
 */
#include "component/nvdatabase/rules/KeyChange.h"

#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/StoredProc.h"
#include "component/nvdatabase/rules/ReferentialStatements.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

using enum TnvChangePKeySetting;

namespace {

// Stands in the map where the server names no procedure, so that such a key keeps its entry:
// KeysWithProcedure skips it, and AllowRIUpdate looks for it.
constexpr QStringView NoProcedure = u"NULL";

/// A worker is also a subject, under the same key, so the change of either is followed by that of the other.
struct TMasterProcedure {
    QStringView Name;
    QStringView PairedName{};
    // Names the parameters of the paired call: acworker gives p_acworker and p_acworker_NEW.
    QStringView PairedKey{};
};

// The map holds names in upper case, so these are compared without regard to case:
// PTK_SETCURRENCY_01 finds the last row.
constexpr TMasterProcedure MasterProcedures[] = {
    {u"PTK_SETSUBJ_01", u"PLU_PRSN_01", u"acworker"},
    {u"PLU_PRSN_01", u"PTK_SETSUBJ_01", u"acsubject"},
    {u"PTK_SETACCOUNT_01"},
    {u"PTK_COSTDRV_01"},
    {u"pTK_SetCurrency_01"},
};

// Field points into the dataset, so a list of keys must not outlive the dataset's fields.
struct TKey {
    QString Name;
    TField* Field;
    QString Procedure;
};
using TKeys = std::vector<TKey>;

// No row, no column and a database null all come out as 0.
int QueryInteger(TMSConnection& connection, const QString& sql)
{
    const QVariant value = connection.QueryRows(sql).value(0).value(0);
    return VarIsEmptyOrNull(value) ? 0 : VarToInt(value);
}

// The answer is kept in the database object, so the server is asked only while the setting is
// still cpkNull.
bool HasKeyProcedures(TnvDatabase& database, TMSConnection& connection)
{
    if (database.AllowNvChangePKey() == cpkNull) {
        // Parsename counts parts from the right, so the fourth part of 15.0.2000.5 is the major
        // version, 15.
        const int version = QueryInteger(connection,
            u"select convert(tinyint, parsename(cast(serverproperty('ProductVersion') as varchar(30)), 4))"_s);
        const bool has = version > 8
            && QueryInteger(connection, u"select Object_ID('fSV_GetPksFieldsAndProc')"_s + GetFromDual()) != 0;
        database.SetAllowNvChangePKey(has ? cpkTrue : cpkFalse);
    }
    return database.AllowNvChangePKey() == cpkTrue;
}

TStringList ReadKeyChangeMap(TMSConnection& connection, const QString& table)
{
    TStringList map;
    for (const QVariantList& row :
        connection.QueryRows(u"select acFieldName, acProcName from fSV_GetPksFieldsAndProc(:RITable)"_s, {table})) {
        const QString procedure = Trim(VarToStr(row[1])).toUpper();
        // Both sides are trimmed and put in upper case: a row of acSubject with a blank procedure
        // becomes ACSUBJECT=NULL.
        map.Add(Trim(VarToStr(row[0])).toUpper() + u'=' + (procedure.isEmpty() ? NoProcedure.toString() : procedure));
    }
    return map;
}

/// In the order of the map. Raises for one that the dataset lacks.
TKeys KeysWithProcedure(const TnvDataset& dataSet)
{
    const TStringList& map = *dataSet.slFieldsChangePKey;
    TKeys keys;
    for (int index = 0; index < map.Count(); ++index) {
        if (const QString procedure = map.ValueFromIndex(index); !procedure.isEmpty() && procedure != NoProcedure)
            keys.push_back({map.Name(index), &dataSet.FieldByName(map.Name(index)), procedure});
    }
    return keys;
}

// Only this one bit changes: a tag of 16 becomes 48 when set and 16 again when cleared.
template <typename TTagged>
void SetKeyChanged(TTagged& tagged, bool changed)
{
    tagged.SetTag(changed ? tagged.Tag() | TagKeyChanged : tagged.Tag() & ~TagKeyChanged);
}

// Each key supplies two parameters: ACSUBJECT gives p_ACSUBJECT with the old value and
// p_ACSUBJECT_NEW with the new one.
void CallProcedure(TnvDataset& dataSet, const QString& name, const TKeys& keys)
{
    // Not for the default database first: on a worker thread that would cost a connection of its pool.
    TnvDatabase* database = dataSet.Database();
    const auto procedure = database ? std::make_unique<TnvStoredProc>(*database) : std::make_unique<TnvStoredProc>();
    procedure->SetConnection(dataSet.Connection());
    procedure->SetStoredProcName(name);
    for (const TKey& key : keys) {
        procedure->ParamByName(u"p_"_s + key.Name).SetValue(key.Field->OldValue());
        procedure->ParamByName(u"p_%1_NEW"_s.arg(key.Name)).SetValue(key.Field->NewValue());
    }
    procedure->ExecProc();
}

/// The database's triggers are told, through the connection's information, that a master key is being changed.
void WhileChangingMasterKey(TMSConnection& connection, const std::function<void()>& change)
{
    // The opening call stands outside the try, so a failure there sends no closing call. If the
    // change itself fails, the closing call goes through ExecCleanUp and the first error is the
    // one rethrown.
    const QString closing = u"exec pSV_SysSetConInfoRC 2, 0"_s;
    connection.ExecSQL(u"exec pSV_SysSetConInfoRC 2, 1"_s);
    try {
        change();
    } catch (...) {
        connection.ExecCleanUp(closing);
        throw;
    }
    connection.ExecSQL(closing);
}

void PropagateKey(TnvDataset& dataSet, const TKey& changed, TKeys keys)
{
    // All keys of the same procedure stay, changed or not, because one call takes the whole
    // compound key.
    std::erase_if(keys, [&](const TKey& key) { return !SameText(key.Procedure, changed.Procedure); });
    const auto* master = std::ranges::find_if(
        MasterProcedures, [&](const TMasterProcedure& row) { return SameText(row.Name, changed.Procedure); });
    if (master == std::end(MasterProcedures)) {
        CallProcedure(dataSet, changed.Procedure, keys);
        return;
    }
    WhileChangingMasterKey(dataSet.UsedConnection(), [&] {
        CallProcedure(dataSet, changed.Procedure, keys);
        // The second call passes the same field's old and new values under the other procedure's
        // key name.
        if (!master->PairedName.isEmpty())
            CallProcedure(dataSet, master->PairedName.toString(), {{master->PairedKey.toString(), changed.Field, {}}});
    });
}

} // namespace

void MarkChangedKeys(TnvDataset& dataSet)
{
    // A dataset that leaves here early keeps a null map, which the other two functions take to
    // mean that there is nothing to carry.
    if (!dataSet.slFieldsChangePKey) {
        TnvDatabase* database = dataSet.Database();
        if (dataSet.RITable().isEmpty() || !database || !HasKeyProcedures(*database, dataSet.UsedConnection()))
            return;
        dataSet.slFieldsChangePKey = ReadKeyChangeMap(dataSet.UsedConnection(), dataSet.RITable());
    }
    bool anyChanged = false;
    for (const TKey& key : KeysWithProcedure(dataSet)) {
        // Unchanged keys are written too, so that a mark from an earlier edit is cleared.
        SetKeyChanged(*key.Field, key.Field->ValueChanged());
        anyChanged = anyChanged || key.Field->ValueChanged();
    }
    SetKeyChanged(dataSet, anyChanged);
}

void RunKeyChangeProcedures(TnvDataset& dataSet)
{
    if (!dataSet.slFieldsChangePKey || (dataSet.Tag() & TagKeyChanged) == 0 || dataSet.State() != TDataSetState::dsEdit)
        return;
    const TKeys keys = KeysWithProcedure(dataSet);
    QStringList done;
    for (const TKey& key : keys) {
        // If two changed fields share a procedure, the first one's call already passes both, and a
        // second call would repeat the change.
        if (key.Field->ValueChanged() && !done.contains(key.Procedure)) {
            done << key.Procedure;
            PropagateKey(dataSet, key, keys);
        }
    }
}

bool AllowRIUpdate(const TnvDataset& dataSet)
{
    if (!dataSet.slFieldsChangePKey)
        return true;
    const TStringList& map = *dataSet.slFieldsChangePKey;
    for (int index = 0; index < map.Count(); ++index) {
        // The field is looked up only for entries without a procedure, so the other names in the
        // map are not needed here.
        if (map.ValueFromIndex(index) == NoProcedure && dataSet.FieldByName(map.Name(index)).ValueChanged())
            return true;
    }
    return false;
}

} // namespace korvale
