/*
 * Judges ODBC drivers by their names alone. InstalledDrivers lists the names that the driver
 * manager knows, BestDriver picks the one that Rank puts highest, and a TDriver made from a name
 * gets its family from FamilyOf, on which quoting and options depend.
 */
#include "sqlserver/odbc/Driver.h"

#include "platform/Literals.h"
#include "platform/Scanner.h"
#include "sqlserver/odbc/Api.h"

#include <array>

namespace korvale::odbc {

namespace {

constexpr QStringView LegacyDriver = u"SQL Server";

TDriverFamily FamilyOf(const QString& name)
{
    const auto has = [&](QStringView part) { return name.contains(part, Qt::CaseInsensitive); };
    // The whole name must match, because "SQL Server" is also a part of the newer drivers' names.
    if (name.compare(LegacyDriver, Qt::CaseInsensitive) == 0)
        return TDriverFamily::MicrosoftLegacy;
    // "tds" is ruled out first, so that a FreeTDS registered as "FreeTDS for SQL Server" is not
    // taken for Microsoft's.
    if (!has(u"tds") && (has(u"for SQL Server") || has(u"SQL Server Native Client") || has(u"msodbcsql")))
        return TDriverFamily::Microsoft;
    return TDriverFamily::FreeTds;
}

// No QRegularExpression on the exports' path: its thread-local stack keeps a static Qt, and so the DLL, from unloading.
std::optional<double> VersionBetween(QStringView before, QStringView name, QStringView after)
{
    TScanner text(name);
    if (!text.Skip(before))
        return std::nullopt;
    const QStringView version = text.TakeWhile([](QChar c) { return c.isDigit() || c == u'.'; });
    // Nothing may be left over: "ODBC Driver 17 for SQL Server" gives 17, but with a word added at
    // the end it gives no version.
    return !version.isEmpty() && text.Rest() == after ? std::optional(version.toDouble()) : std::nullopt;
}

/// Higher is better; 0 is no driver for SQL Server.
double Rank(const QString& name)
{
    // The offsets keep the generations apart whatever the version: driver 18 gets 1018, driver 17
    // gets 1017, Native Client 11.0 gets 111.
    if (const auto version = VersionBetween(u"ODBC Driver ", name, u" for SQL Server"))
        return 1000 + *version;
    if (const auto version = VersionBetween(u"SQL Server Native Client ", name, {}))
        return 100 + *version;
    if (name == LegacyDriver)
        return 2;
    return name.contains(u"FreeTDS", Qt::CaseInsensitive) ? 1 : 0;
}

} // namespace

TDriver::TDriver(const QString& name)
    : Name(name)
    , Family(FamilyOf(name))
{
}

QStringList InstalledDrivers()
{
    const TEnvironmentHandle environment = NewEnvironment();
    QStringList names;
    std::array<SQLWCHAR, 256> name{};
    std::array<SQLWCHAR, 1024> attributes{};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT attributesLength = 0;
    // Attributes too long for their buffer give only a warning, which does not stop the listing.
    // An error ends it just as the end of the list does, and the names found so far are returned.
    while (SQL_SUCCEEDED(SQLDriversW(environment.get(), names.isEmpty() ? SQL_FETCH_FIRST : SQL_FETCH_NEXT, name.data(),
        name.size(), &nameLength, attributes.data(), attributes.size(), &attributesLength))) {
        names << FromWide(name.data());
    }
    return names;
}

QString BestDriver(const QStringList& installed)
{
    const auto best = std::ranges::max_element(installed, {}, Rank);
    // The test against end() must come first, as the list may be empty. "FreeTDS" is also the
    // answer when nothing suitable is installed, so the result need not be in the list.
    return best != installed.end() && Rank(*best) > 0 ? *best : u"FreeTDS"_s;
}

} // namespace korvale::odbc
