/*
 * Answers questions about the server, the session, the catalog and the last caught error. Session
 * values come from the environment when a function is computed, not when the query is bound, so
 * they follow the session's state. Fixed answers, such as the server name and the owner, are
 * constants. A lookup that finds nothing gives NULL and raises no error.
 */
#include "database/engine/Errors.h"
#include "database/engine/functions/BuiltIns.h"
#include "database/engine/syntax/TokenStream.h"

#include <QUuid>

namespace korvale::testdb {
namespace {

constexpr auto ReturnsInt = Returns<IntType>;
constexpr auto ReturnsName = Returns<SysNameType>;

const TSessionFacts& Facts(TCall call)
{
    return call.Environment.Facts();
}

// Gives counts, flags and identifiers one form, the 64-bit integer that integer values are read
// as. xact_state passes a comparison through it and so gets 1 or 0.
TValue Number(std::int64_t value)
{
    return value;
}

QString ProductVersion()
{
    // The first three numbers come from the version constants and the fourth is always 5.
    return u"%1.%2.%3.5"_s.arg(VersionMajor).arg(VersionMinor).arg(VersionBuild);
}

TValue ServerName(TCall)
{
    return u"korvale-testdb"_s;
}

// The property name is matched without regard to case, and an unknown one gives NULL. The major
// version is returned as text because the function's declared result is a name type.
TValue ServerProperty(TCall call)
{
    const QString property = call.Text(0).toLower();
    if (property == u"productversion")
        return ProductVersion();
    if (property == u"productmajorversion")
        return QString::number(VersionMajor);
    if (property == u"collation")
        return u"Slovenian_CI_AS"_s;
    return property == u"servername" ? ServerName(call) : TValue();
}

TValue ObjectId(TCall call)
{
    const TObjectName name = ParseObjectName(call.Text(0));
    // A temporary table is found only through tempdb: object_id('tempdb..#t') can succeed, while
    // object_id('#t') gives NULL.
    if (name.IsTemporary() && !SameName(name.Database, u"tempdb"))
        return {};
    const TObject object = call.Environment.FindObject(name);
    // The type code is checked only if a second argument was passed. Blanks around it are trimmed
    // first, so a padded code such as 'U ' still matches.
    const bool found = object && (call.Values.size() < 2 || SameName(object.TypeCode(), call.Text(1).trimmed()));
    return found ? Number(object.Id) : TValue();
}

TValue ObjectName(TCall call)
{
    // Walks through all objects, so the cost grows with the catalog.
    for (const TObject& object : call.Environment.Objects()) {
        if (object.Id == call.Integer(0))
            return object.Name();
    }
    return {};
}

TValue TypeName(TCall call)
{
    // If several types share an identifier, the first one listed wins. The iterator is compared
    // with the end of a second AllTypes() call, so both calls must give a view of the same
    // storage.
    const auto found = std::ranges::find(AllTypes(), call.Integer(0), &TTypeInfo::SystemTypeId);
    return found == AllTypes().end() ? TValue() : QString::fromUtf16(found->Name);
}

TValue LoginName(TCall call)
{
    return Facts(call).Login.User;
}

// Also serves schema_name, whose optional argument is accepted but has no effect on the answer.
TValue Owner(TCall)
{
    return u"dbo"_s;
}

// One template serves all the error functions, with the message field as its parameter. When no
// caught error is held, each of them gives NULL.
template <auto Member>
TValue OfCaughtError(TCall call)
{
    const std::optional<TMessage>& error = Facts(call).CaughtError;
    return error ? TValue((*error).*Member) : TValue();
}

// The four login functions share one implementation and so cannot differ. newid is marked volatile
// because it has no arguments that could vary, and would otherwise be computed once and its value
// reused.
constexpr TBuiltIn Functions[] = {
    {u"@@rowcount", "", ReturnsInt, [](TCall c) { return Number(Facts(c).RowCount); }},
    {u"@@error", "", ReturnsInt, [](TCall c) { return Number(Facts(c).Error); }},
    {u"@@trancount", "", ReturnsInt, [](TCall c) { return Number(c.Environment.TransactionCount()); }},
    {u"xact_state", "", ReturnsInt, [](TCall c) { return Number(c.Environment.TransactionCount() > 0); }},
    {u"@@identity", "", Returns<IdentityType>, [](TCall c) { return Facts(c).Identity; }},
    {u"scope_identity", "", Returns<IdentityType>, [](TCall c) { return Facts(c).ScopeIdentity; }},
    {u"@@spid", "", Returns<TSqlType{TTypeKind::SmallInt}>, [](TCall c) { return Number(Facts(c).Login.SessionId); }},
    {u"@@version", "", ReturnsName, [](TCall) -> TValue { return u"korvale-testdb "_s + ProductVersion(); }},
    {u"@@servername", "", ReturnsName, ServerName},
    {u"@@max_precision", "", ReturnsInt, [](TCall) { return Number(MaxPrecision); }},
    {u"serverproperty", "s", ReturnsName, ServerProperty},
    {u"db_name", "", ReturnsName, [](TCall c) -> TValue { return Facts(c).Login.Database; }},
    {u"app_name", "", ReturnsName, [](TCall c) -> TValue { return Facts(c).Login.Application; }},
    {u"host_name", "", ReturnsName, [](TCall c) -> TValue { return Facts(c).Login.Host; }},
    {u"suser_sname", "", ReturnsName, LoginName},
    {u"suser_name", "", ReturnsName, LoginName},
    {u"system_user", "", ReturnsName, LoginName},
    {u"original_login", "", ReturnsName, LoginName},
    {u"user_name", "", ReturnsName, Owner},
    {u"current_user", "", ReturnsName, Owner},
    {u"schema_name", "I", ReturnsName, Owner},
    {u"object_id", "sS", ReturnsInt, ObjectId},
    {u"object_name", "i", ReturnsName, ObjectName},
    {u"type_name", "i", ReturnsName, TypeName},
    {u"error_number", "", ReturnsInt, OfCaughtError<&TMessage::Number>},
    {u"error_severity", "", ReturnsInt, OfCaughtError<&TMessage::Severity>},
    {u"error_state", "", ReturnsInt, OfCaughtError<&TMessage::State>},
    {u"error_line", "", ReturnsInt, OfCaughtError<&TMessage::Line>},
    {u"error_message", "", Returns<TSqlType{TTypeKind::NVarChar, 4000}>, OfCaughtError<&TMessage::Text>},
    {u"newid", "", Returns<TSqlType{TTypeKind::UniqueIdentifier}>,
        [](TCall) -> TValue { return QUuid::createUuid().toString(); }, false, true},
};

} // namespace

std::span<const TBuiltIn> SystemFunctions()
{
    return Functions;
}

} // namespace korvale::testdb
