/*
 * Builds connection strings from one set of login values and compares them with the exact text for
 * each kind of driver, then checks the choice among installed drivers. The tests share the
 * settings from Login and change just what they are about.
 */
#include "sqlserver/odbc/ConnectionString.h"

#include "platform/Literals.h"
#include "sqlserver/Errors.h"

#include <gmock/gmock.h>

namespace korvale::odbc {
namespace {

TMSConnectionSettings Login()
{
    TMSConnectionSettings settings;
    settings.Server = uR"(.\books)"_s;
    settings.Database = u"a;b"_s;
    settings.Username = u"ana"_s;
    // Holds a closing brace and a semicolon, which together would end a braced value early and
    // start a new keyword.
    settings.Password = u"x};Server=evil"_s;
    return settings;
}

TEST(ConnectionString, DoublesBracesForMicrosoftsDrivers)
{
    TMSConnectionSettings settings = Login();
    settings.MultipleActiveResultSets = true;
    settings.AutoTranslate = false;

    // The brace in the password is doubled, so "Server=evil" stays part of the value. The
    // semicolon in the database name needs only the braces around it.
    EXPECT_EQ(ConnectionString(settings, TDriver(u"ODBC Driver 18 for SQL Server"_s)),
        uR"(DRIVER={ODBC Driver 18 for SQL Server};SERVER={.\books};DATABASE={a;b};MARS_Connection=Yes;Encrypt=No;)"
        "AutoTranslate=No;UID={ana};PWD={x}};Server=evil};"_s);
}

TEST(ConnectionString, WindowsLoginCarriesNoPassword)
{
    TMSConnectionSettings settings = Login();
    settings.Authentication = TMSAuthentication::auWindows;
    settings.Encrypt = true;

    // For FreeTDS the dot before the instance becomes localhost and encryption has its own
    // keyword. User name and password are set in the settings, yet neither appears.
    EXPECT_EQ(ConnectionString(settings, TDriver(u"FreeTDS"_s)),
        uR"(DRIVER={FreeTDS};SERVER={localhost\books};DATABASE={a;b};TDS_Version=7.4;ClientCharset=UTF-8;)"
        "Encryption=require;Trusted_Connection=Yes;"_s);
}

TEST(ConnectionString, RefusesWhatFreeTdsOrAnUnknownDriverCouldMisread)
{
    for (const QString& driver : {u"FreeTDS"_s, u"Something else"_s}) {
        // Each password contains a closing brace or a null character; the _s literal keeps what
        // follows the null.
        for (const QString& password : {u"secret};Server=evil"_s, u"secret;} DRIVER=evil.so"_s, u"secret\0x"_s}) {
            TMSConnectionSettings settings = Login();
            settings.Password = password;
            // The message must name the setting at fault without quoting any of it.
            EXPECT_THAT([&] { ConnectionString(settings, TDriver(driver)); },
                testing::ThrowsMessage<EDAError>(
                    testing::AllOf(testing::HasSubstr("password"), testing::Not(testing::HasSubstr("secret")))));
        }
    }
}

TEST(Driver, TheNewestOfMicrosoftsGoesBeforeFreeTds)
{
    QStringList installed{u"PostgreSQL"_s};
    // With no suitable driver installed the choice falls back on the plain FreeTDS name.
    EXPECT_EQ(BestDriver(installed), u"FreeTDS"_s);
    // Runs from worst to best, so each new entry has to win over all before it. Versions compare
    // as numbers: 18 beats 9, although "9" sorts later as text.
    for (const QString& better : {u"FreeTDS 1.3"_s, u"SQL Server"_s, u"SQL Server Native Client 11.0"_s,
             u"ODBC Driver 9 for SQL Server"_s, u"ODBC Driver 18 for SQL Server"_s}) {
        // Goes into the middle of the list, so neither the first nor the last place can decide the
        // choice.
        installed.insert(installed.size() / 2, better);
        EXPECT_EQ(BestDriver(installed), better);
    }
}

} // namespace
} // namespace korvale::odbc
