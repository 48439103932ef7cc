/*
 * Keeps the T-SQL source of the built-in procedures in a table; SystemProcedure finds a source by
 * name, parses it on the spot and returns the routine from its CREATE statement.
 */
#include "database/engine/run/SystemProcedures.h"

#include "database/engine/syntax/Parser.h"

namespace korvale::testdb {
namespace {

// A source has to open with the CREATE of its routine: the lookup takes the first statement of the
// parsed batch, and std::get throws if that holds another action.
constexpr std::pair<QStringView, QStringView> Procedures[] = {
    {u"sp_pkeys", uR"(
        create procedure sp_pkeys @table_name sysname, @table_owner sysname = null, @table_qualifier sysname = null as
        select db_name() as TABLE_QUALIFIER, schema_name() as TABLE_OWNER, object_name(i.object_id) as TABLE_NAME,
            c.name as COLUMN_NAME, cast(k.key_ordinal as smallint) as KEY_SEQ, i.name as PK_NAME
        from sys.indexes i
            join sys.index_columns k on k.object_id = i.object_id and k.index_id = i.index_id
            join sys.columns c on c.object_id = k.object_id and c.column_id = k.column_id
        where i.is_primary_key = 1
            and i.object_id = object_id(isnull(quotename(nullif(@table_owner, '')) + '.', '') + quotename(@table_name))
        order by k.key_ordinal)"},
};

} // namespace

std::shared_ptr<const TRoutine> SystemProcedure(const QString& name)
{
    // Nothing is cached here, so a match is parsed anew at each call.
    for (const auto& [procedure, source] : Procedures) {
        if (SameName(name, procedure))
            return std::get<statements::TCreateRoutine>(TParser(source).Batch().front().Action).Routine;
    }
    return nullptr;
}

} // namespace korvale::testdb
