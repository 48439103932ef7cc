/*
 * Tests the settings of a database object without any server: its option lines, its section in an
 * INI file and its behaviour under a connection type it does not serve. Files are written to
 * temporary folders that vanish with the test. Settings travel from the properties to the file,
 * into a second object and from there by copying into a third.
 */
#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/Script.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace korvale {
namespace {

using testing::ElementsAre;
using enum TnvconnType;
using enum TnvdbType;

TEST(DatabaseSettings, OptionLinesAndPropertiesMirrorEachOther)
{
    TnvDatabase database;
    database.SetSchema(u"dbo"_s);
    database.SetCharSet(u"cp1250"_s);
    database.SetAutoCommit(false);
    // Lines appear for UseUnicode and Direct too, which this test has not set, while the schema
    // dbo gets none.
    EXPECT_THAT(database.SpecificOptions().Items(),
        ElementsAre(u"AutoCommit=FALSE"_s, u"UseUnicode=FALSE"_s, u"Direct=TRUE"_s, u"Charset=cp1250"_s));

    // Replacing the text writes through to the properties; keys and truth values match in whatever
    // case.
    database.SpecificOptions().SetText(u"schema=sales\nUSEUNICODE=true\nAutoCommit=True");
    EXPECT_EQ(database.Schema(), u"sales"_s);
    EXPECT_TRUE(database.UseUnicode());
    EXPECT_TRUE(database.AutoCommit());
}

TEST(DatabaseSettings, TheConnectionTypeOfAFileWinsOverItsDatabaseType)
{
    // The connection type decides when present: DATABASE_TYPE=2 with CONNECTION_TYPE=0 ends as
    // ctODACNET and nvdbtOracle. In the fifth row the database type 0 survives beside ctSDAC, and
    // -1 for both falls back to the same pair as an empty section.
    const struct {
        QByteArray Lines;
        TnvconnType Connection;
        TnvdbType Database;
    } cases[]{
        {"", ctSDAC, nvdbtMSSQL},
        {"DATABASE_TYPE=2", ctSDAC, nvdbtMSSQL},
        {"DATABASE_TYPE=1\nCONNECTION_TYPE=2", ctODAC, nvdbtOracle},
        {"DATABASE_TYPE=2\nCONNECTION_TYPE=0", ctODACNET, nvdbtOracle},
        {"DATABASE_TYPE=0\nCONNECTION_TYPE=4", ctSDAC, nvdbtSQL},
        {"DATABASE_TYPE=-1\nCONNECTION_TYPE=-1", ctSDAC, nvdbtMSSQL},
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"db.ini"_s);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Lines.constData());
        WriteWholeFile(path, QByteArray("[Db]\n" + row.Lines));
        TnvDatabase database;
        database.LoadSettingsFromINI(path, u"Db"_s);
        EXPECT_EQ(database.ConnectionType(), row.Connection);
        EXPECT_EQ(database.DatabaseType(), row.Database);
    }
}

TEST(DatabaseSettings, SavesItsSectionForTheOwnerOnlyAndReadsItBack)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"db.ini"_s);
    // The section that is already there must survive the save untouched and in its place.
    WriteWholeFile(path, "[Other]\r\nKey=kept\r\n");
    TnvDatabase database;
    database.SetUsername(u"ana"_s);
    database.SetPassword(u"secret"_s);
    database.SetDatabaseName(u"firm"_s);
    database.SetServer(u"host\\one"_s);
    database.SetUseWindowsAuthentication(true);
    database.SaveSettingsToINI(path, u"Db"_s);

    EXPECT_THAT(QString::fromLatin1(ReadWholeFile(path)).split(u"\r\n"_s, Qt::SkipEmptyParts),
        ElementsAre(u"[Other]"_s, u"Key=kept"_s, u"[Db]"_s, u"USERNAME=ana"_s, u"PASSWORD=secret"_s, u"DATABASE=firm"_s,
            u"SERVER=host\\one"_s, u"DATABASE_TYPE=2"_s, u"CONNECTION_TYPE=1"_s, u"WINDOWS_AUTH=1"_s));
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    TnvDatabase loaded;
    loaded.LoadSettingsFromINI(path, u"Db"_s);
    EXPECT_TRUE(loaded.UseWindowsAuthentication());
    TnvDatabase copy;
    copy.CopyConnSettingFromDatabase(loaded);
    EXPECT_EQ((QStringList{copy.Username(), copy.Password(), copy.DatabaseName(), copy.Server()}.join(u' ')),
        u"ana secret firm host\\one"_s);
}

TEST(DatabaseSettings, AnotherConnectionTypeDoesNothing)
{
    TnvDatabase database;
    // With ctODAC set, the calls below fall back instead of raising: the read gives the caller's
    // default, here 7, the dataset is null and the transaction count is -1. The script is still an
    // object, and executing it must not throw.
    database.SetConnectionType(ctODAC);
    database.Connect();
    EXPECT_FALSE(database.Connected());
    EXPECT_EQ(database.Connection(), nullptr);
    EXPECT_EQ(database.CreateDataset(), nullptr);
    EXPECT_EQ(database.GetIntValue(u"select 1"_s, 7), 7);
    EXPECT_FALSE(database.ExecSQLNoParam(u"select 1"_s));
    EXPECT_EQ(database.TransactionCount(), -1);
    EXPECT_NO_THROW(database.CreateScript()->Execute());
}

} // namespace
} // namespace korvale
