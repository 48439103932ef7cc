/*
 * Writes small files into a temporary folder and compares them byte for byte with what the file
 * functions and TMemIniFile should leave there. Each test gets a folder of its own from the
 * fixture, so a path holds nothing until the test writes to it. The ini tests load, change and
 * save one object and then read the raw bytes, because line ends and encoding are part of what
 * they check.
 */
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Literals.h"
#include "platform/Module.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace korvale {

namespace {

class Files : public testing::Test {
protected:
    QTemporaryDir FFolder;
    QString FPath = FFolder.filePath(u"a.ini"_s);
};

TEST_F(Files, OwnerOnlyWriteReplacesAReadableFileAndLeavesNothingBehind)
{
    // Longer than the text that replaces it, so a write that kept the old length would leave a
    // tail behind "secret".
    WriteWholeFile(FPath, "old and longer");
    QFile::setPermissions(FPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    WriteWholeFile(FPath, "secret", TFileAccess::faOwnerOnly);
    EXPECT_EQ(ReadWholeFile(FPath), "secret"_ba);
    EXPECT_FALSE(QFile::permissions(FPath).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    const QDir folder(FFolder.path());
    folder.mkdir(u"folder"_s);
    for (const auto access : {TFileAccess::faDefault, TFileAccess::faOwnerOnly}) {
        // The target is a folder here and lies in a missing folder below; both access modes have
        // to report either case alike.
        EXPECT_THROW(WriteWholeFile(folder.filePath(u"folder"_s), "x", access), EFCreateError);
        EXPECT_THROW(WriteWholeFile(folder.filePath(u"missing/a"_s), "x", access), EFCreateError);
    }
    // QDir::Files leaves the subfolder out, so a temporary file left by a failed write would show
    // up here.
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{u"a.ini"_s});
    EXPECT_THROW(ReadWholeFile(folder.filePath(u"missing"_s)), EFOpenError);
}

TEST_F(Files, IniKeepsWhatItDoesNotChange)
{
    // Byte E8 is č in Windows-1250. The key has blanks around it and a second spelling further
    // down, of which the first one counts.
    WriteWholeFile(FPath, "; note=1\n[One]\n Key = \xE8=1 \nkey=second\nFlag=1\n\n[Two]\n");
    TMemIniFile ini;
    ini.LoadFromFile(FPath);
    EXPECT_EQ(ini.ReadString(u"ONE"_s, u"KEY"_s, {}), u"č=1"_s);
    // The value "č=1" is no number, so the default 7 comes back instead of an error.
    EXPECT_EQ(ini.ReadInteger(u"One"_s, u"Key"_s, 7), 7);
    EXPECT_TRUE(ini.ReadBool(u"One"_s, u"Flag"_s, false));
    EXPECT_FALSE(ini.ValueExists(u"Two"_s, u"Flag"_s));

    ini.WriteBool(u"one"_s, u"Flag"_s, false);
    ini.WriteInteger(u"One"_s, u"New"_s, 5);
    ini.WriteString(u"Three"_s, u"A"_s, {});
    // A line break inside a value would read back as a second key, so it is refused and nothing of
    // it reaches the file.
    EXPECT_THROW(ini.WriteString(u"One"_s, u"A"_s, u"x\nB=y"_s), EArgumentException);
    ini.SaveToFile(FPath);
    // Untouched lines keep their blanks, their order and byte E8, while line ends become CR LF.
    // The new key goes after the section's last entry, before the blank line.
    EXPECT_EQ(ReadWholeFile(FPath),
        "; note=1\r\n[One]\r\n Key = \xE8=1 \r\nkey=second\r\nFlag=0\r\nNew=5\r\n\r\n[Two]\r\n[Three]\r\nA=\r\n"_ba);
}

TEST_F(Files, IniLosesNoCharacterToItsEncoding)
{
    TMemIniFile ini;
    ini.LoadFromFile(FPath);
    // Windows-1250 has no Ж, so the file has to turn into UTF-8 with a byte order mark. The load
    // before it finds no file and starts empty.
    ini.WriteString(u"S"_s, u"K"_s, u"Ж"_s);
    ini.SaveToFile(FPath);
    EXPECT_EQ(ReadWholeFile(FPath), "\xEF\xBB\xBF[S]\r\nK=\xD0\x96\r\n"_ba);

    const QByteArray utf16 = QByteArray::fromHex("fffe 4b00 3d00 1604 0d00 0a00");
    WriteWholeFile(FPath, utf16);
    ini.LoadFromFile(FPath);
    // The key stands before the first section, so it is read under an empty section name.
    EXPECT_EQ(ini.ReadString({}, u"K"_s, {}), u"Ж"_s);
    ini.SaveToFile(FPath);
    EXPECT_EQ(ReadWholeFile(FPath), utf16);
}

TEST(Module, FolderIsThatOfTheProgramHoldingTheCode)
{
    EXPECT_TRUE(QDir::isAbsolutePath(LibraryFolder()));
    EXPECT_THAT(QDir(LibraryFolder()).entryList({u"platform_tests*"_s}), testing::Not(testing::IsEmpty()));
}

} // namespace

} // namespace korvale
