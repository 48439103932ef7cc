/*
 * Builds the ODBC connection string in the dialect of the driver's family. ConnectionString goes
 * through the settings in a fixed order and hands them to a TBuilder, which appends one
 * "key=value;" after another. Text from the settings goes through AddValue, which quotes it or
 * throws, while AddOption appends its value unquoted and so takes only fixed words or text already
 * quoted. The password comes last, and the quoting for FreeTDS relies on that.
 */
#include "sqlserver/odbc/ConnectionString.h"

#include "platform/Literals.h"
#include "sqlserver/Errors.h"

namespace korvale::odbc {

namespace {

constexpr QStringView PasswordKey = u"PWD";

std::optional<QString> QuoteForMicrosoft(QString value)
{
    // Within braces ";" and "=" are plain text, and only "}" needs doubling: a}b becomes {a}}b}.
    return u'{' + value.replace(u'}', u"}}"_s) + u'}';
}

// FreeTDS has no escape for "}" and ends a braced value at "};", while the driver manager, which reads the same
// string, ends it at the first lone "}". A value is sent only in a form in which neither can find an attribute.
std::optional<QString> QuoteForFreeTds(const QString& value, bool isLast)
{
    const qsizetype brace = value.indexOf(u'}');
    if (brace < 0)
        return u'{' + value + u'}';
    // Without braces a "}" is an ordinary character, so a}b is sent as it stands. That fails with
    // a ";", which ends the value, with a leading "{", which opens a quoted one, and with blanks
    // at the ends, which could be lost.
    if (!value.contains(u';') && !value.startsWith(u'{') && value == value.trimmed())
        return value;
    // The driver manager stops at the inner "}", and what it leaves over must not read as an
    // attribute, so no "=" may follow. As a password a;b}c is sent as {a;b}c}, while a;b}c=d is
    // refused.
    if (isLast && !value.contains(u"};") && value.indexOf(u'=', brace) < 0)
        return u'{' + value + u'}';
    return std::nullopt;
}

/// FreeTDS speaks only TCP and knows none of the short names for this computer.
QString ServerForFreeTds(QString server)
{
    if (server.startsWith(u"tcp:", Qt::CaseInsensitive))
        server.remove(0, 4);
    // Only the host is replaced; a port or an instance stays: "tcp:.\SQLEXPRESS" becomes
    // "localhost\SQLEXPRESS".
    const QString host = server.section(u',', 0, 0).section(u'\\', 0, 0);
    if (host.isEmpty() || host == u"." || host.compare(u"(local)", Qt::CaseInsensitive) == 0)
        server.replace(0, host.size(), u"localhost"_s);
    return server;
}

class TBuilder {
public:
    explicit TBuilder(const TDriver& driver)
        : FDriver(driver)
    {
    }

    void AddOption(QStringView key, QStringView value) { FText += u"%1=%2;"_s.arg(key, value); }

    void AddValue(QStringView key, const QString& value, QStringView description)
    {
        // An empty setting is left out altogether, but an empty password is still sent, as PWD={}.
        if (value.isEmpty() && key != PasswordKey)
            return;
        const auto quoted = FDriver.Family == TDriverFamily::FreeTds ? QuoteForFreeTds(value, key == PasswordKey)
                                                                     : QuoteForMicrosoft(value);
        // The session passes the string as null-terminated, so a null character inside a value
        // would cut off everything after it.
        if (!quoted || value.contains(QChar::Null)) {
            throw EDAError(0,
                u"The %1 has a sequence of characters that the ODBC driver \"%2\" cannot carry"_s.arg(
                    description, FDriver.Name));
        }
        AddOption(key, *quoted);
    }

    QString Text() const { return FText; }

private:
    const TDriver& FDriver;
    QString FText;
};

QStringView YesNo(bool value)
{
    return value ? QStringView(u"Yes") : QStringView(u"No");
}

} // namespace

QString ConnectionString(const TMSConnectionSettings& settings, const TDriver& driver)
{
    const bool freeTds = driver.Family == TDriverFamily::FreeTds;
    const QString server = settings.Server.trimmed();

    TBuilder builder(driver);
    builder.AddValue(u"DRIVER", driver.Name, u"driver name");
    // An empty server has to be replaced here, since AddValue would drop the attribute.
    builder.AddValue(u"SERVER",
        freeTds                ? ServerForFreeTds(server)
            : server.isEmpty() ? u"."_s
                               : server,
        u"server name");
    builder.AddValue(u"DATABASE", settings.Database, u"database name");
    builder.AddValue(u"APP", settings.ApplicationName, u"application name");
    if (settings.MultipleActiveResultSets && driver.Family != TDriverFamily::MicrosoftLegacy)
        builder.AddOption(u"MARS_Connection", u"Yes");
    if (freeTds) {
        builder.AddOption(u"TDS_Version", u"7.4");
        builder.AddOption(u"ClientCharset", u"UTF-8");
        // "request" still encrypts when the server offers it; "require" fails when it does not.
        builder.AddOption(u"Encryption", settings.Encrypt ? u"require"_s : u"request"_s);
    } else {
        builder.AddOption(u"Encrypt", YesNo(settings.Encrypt));
        builder.AddOption(u"AutoTranslate", YesNo(settings.AutoTranslate));
    }
    if (settings.Authentication == TMSAuthentication::auWindows) {
        builder.AddOption(u"Trusted_Connection", u"Yes");
    } else {
        builder.AddValue(u"UID", settings.Username, u"user name");
        // Must stay the last attribute: QuoteForFreeTds is told that nothing follows a password.
        builder.AddValue(PasswordKey, settings.Password, u"password");
    }
    return builder.Text();
}

} // namespace korvale::odbc
