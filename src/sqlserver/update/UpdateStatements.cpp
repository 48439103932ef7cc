/*
 * Picks the text for one kind of change; stQuery, stLock and combined flags fall through to an
 * empty string.
 */
#include "sqlserver/update/UpdateStatements.h"

namespace korvale {

QString TUpdateStatements::Of(TStatementType type) const
{
    switch (type) {
    case TStatementType::stInsert:
        return Insert;
    case TStatementType::stUpdate:
        return Update;
    case TStatementType::stDelete:
        return Delete;
    case TStatementType::stRefresh:
        return Refresh;
    default:
        return {};
    }
}

} // namespace korvale
