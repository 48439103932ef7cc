#include "component/nvdatabase/DbFunctions.h"

#include "common/log/Log.h"
#include "component/nvdatabase/Database.h"
#include "platform/Literals.h"

#include <QCoreApplication>

namespace korvale {

bool TdbFunctions::IsRecordExists(const QString& from, const QString& where)
{
    if (from.isEmpty())
        return false;
    const QString rows = where.isEmpty() ? from : from + u" where "_s + where;
    const QString sql = u" select   case when (select count(*) from %1 ) > 0 then 1 else 0 end "_s.arg(rows);
    try {
        return GetDefaultDBIntValue(sql + GetFromDual(), 0) == 1;
    } catch (const Exception& error) {
        AddToLogError(error, QCoreApplication::instance(), u"IsRecordExists"_s);
        return false;
    }
}

} // namespace korvale
