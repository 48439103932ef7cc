/*
 * Sets up an empty lookup request and turns its typed text into a LIKE pattern, escaped for the
 * engine unless the user may enter wildcards.
 */
#include "dataaccess/query/OpenParams.h"

#include "dataaccess/Errors.h"
#include "dataaccess/source/DataSourceList.h"
#include "platform/Format.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

// Makes typed wildcards literal: "50%" becomes "50[%]" on SQL Server and "50\%" on Oracle, where
// AddTextCriterion names the backslash as escape character.
QString EscapedForLike(const QString& text, TVoSQLEngine engine)
{
    QString escaped;
    for (const QChar character : text) {
        if (engine == TVoSQLEngine::seMSSQL && QStringView(u"[_%").contains(character))
            escaped += u"[%1]"_s.arg(character);
        else if (engine == TVoSQLEngine::seOracle && QStringView(uR"(%[]_\)").contains(character))
            escaped += uR"(\%1)"_s.arg(character);
        else
            escaped += character;
    }
    return escaped;
}

} // namespace

TVoDataProviderOpenParams::TVoDataProviderOpenParams()
{
    // By name alone, which is all that the built-in source has: the registry belongs to the main thread.
    DataSourceInfo.Name = UnassignedDataSourceName.toString();
}

QString TVoDataProviderOpenParams::BuildSqlLikePattern(TVoSQLEngine engine) const
{
    // Null and unassigned patterns pass this test and count as no text.
    if (!VarIsEmptyOrNull(Filter.Pattern) && !VarIsStr(Filter.Pattern)) {
        throw EVoDataProviderError(
            Format(u"Podatkovni tip vnosa ni primeren za tekstovno iskanje: %d.", VarType(Filter.Pattern)));
    }
    const QString typed = VarToStr(Filter.Pattern);
    const QString text = IsFreeEntry ? typed : EscapedForLike(typed, engine);
    const bool hasWildcards = IsFreeEntry && (text.contains(u'%') || (UnderscoreIsWildcard && text.contains(u'_')));
    // A free entry "a%c" already says how to match and stays as typed. Dates get no wildcards
    // either, so that a whole date can still be parsed.
    if (text.isEmpty() || hasWildcards || Filter.DataTypeHint == TVoDataTypeHint::dhDateTime)
        return text;
    return Filter.MatchMode == TVoMatchMode::mmBeginning ? text + u'%' : u'%' + text + u'%';
}

} // namespace korvale
