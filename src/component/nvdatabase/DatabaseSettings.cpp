// The settings of a database object that depend on each other, and its section of a settings file.

#include "component/nvdatabase/Database.h"

#include "platform/IniFile.h"
#include "platform/Text.h"

#include <array>

namespace korvale {

using enum TnvconnType;
using enum TnvdbType;

namespace {

// The file numbers the types from 0 and from 1. Files in use were written with one numbering of the database types
// and are read with another, so both stay; the connection type, which is read last, puts the difference right.
constexpr std::array DatabaseTypesRead{nvdbtSQL, nvdbtMSSQL, nvdbtOracle};
constexpr std::array DatabaseTypesWritten{nvdbtSQL, nvdbtOracle, nvdbtMSSQL};
constexpr std::array ConnectionTypes{ctSDAC, ctODAC, ctODACNET};

template <typename T, size_t Size>
int IndexOf(const std::array<T, Size>& values, T value)
{
    return static_cast<int>(std::ranges::find(values, value) - values.begin());
}

QString OptionText(bool value)
{
    return value ? u"TRUE"_s : u"FALSE"_s;
}

} // namespace

void TnvDatabase::SetConnectionType(TnvconnType type)
{
    SetConnected(false);
    FConnectionType = type;
    FDatabaseType = type == ctSDAC ? nvdbtMSSQL : nvdbtOracle;
}

void TnvDatabase::SetDatabaseType(TnvdbType type)
{
    SetConnected(false);
    FDatabaseType = type;
    if (type == nvdbtMSSQL)
        FConnectionType = ctSDAC;
    else if (type == nvdbtOracle && IsSDAC())
        FConnectionType = ctODACNET;
}

void TnvDatabase::InitializeOptions()
{
    FSpecificOptions.OnChange = [this] { ReadOptions(); };
    SetAutoCommit(true);
    SetUseUnicode(false);
    FSpecificOptions.SetValue(u"Direct"_s, OptionText(true));
}

void TnvDatabase::ReadOptions()
{
    for (int line = 0; line < FSpecificOptions.Count(); ++line) {
        const QString name = FSpecificOptions.Name(line);
        const QString value = FSpecificOptions.ValueFromIndex(line);
        if (SameText(name, u"AutoCommit"))
            FAutoCommit = SameText(value, u"True");
        else if (SameText(name, u"Charset"))
            FCharSet = value;
        else if (SameText(name, u"Schema"))
            FSchema = value;
        else if (SameText(name, u"UseUnicode"))
            FUseUnicode = SameText(value, u"True");
    }
}

void TnvDatabase::SetAutoCommit(bool autoCommit)
{
    FAutoCommit = autoCommit;
    FSpecificOptions.SetValue(u"AutoCommit"_s, OptionText(autoCommit));
}

void TnvDatabase::SetCharSet(const QString& charSet)
{
    FCharSet = charSet;
    FSpecificOptions.SetValue(u"Charset"_s, charSet);
}

void TnvDatabase::SetUseUnicode(bool useUnicode)
{
    FUseUnicode = useUnicode;
    FSpecificOptions.SetValue(u"UseUnicode"_s, OptionText(useUnicode));
}

bool TnvDatabase::MultipleActiveResultSets()
{
    return IsSDAC() ? IntConnectionMS().MultipleActiveResultSets() : FMultipleActiveResultSets.load();
}

void TnvDatabase::SetMultipleActiveResultSets(bool enabled)
{
    FMultipleActiveResultSets = enabled;
    if (TMSConnection* connection = Connection())
        connection->SetMultipleActiveResultSets(enabled);
}

void TnvDatabase::SetAllowFetchAllFalse(bool allow)
{
    FAllowFetchAllFalse = allow;
    if (!allow)
        FModifyFetchAll = TnvFetchAllSetting::faTrue;
}

void TnvDatabase::LoadSettingsFromINI(const QString& iniFile, const QString& section)
{
    TMemIniFile ini;
    ini.LoadFromFile(iniFile);
    SetUsername(ini.ReadString(section, u"USERNAME"_s, {}));
    SetPassword(ini.ReadString(section, u"PASSWORD"_s, {}));
    SetDatabaseName(ini.ReadString(section, u"DATABASE"_s, {}));
    SetServer(ini.ReadString(section, u"SERVER"_s, {}));
    const auto databaseType = static_cast<size_t>(ini.ReadInteger(section, u"DATABASE_TYPE"_s, 1));
    if (databaseType < DatabaseTypesRead.size())
        SetDatabaseType(DatabaseTypesRead[databaseType]);
    const auto connectionType = static_cast<size_t>(ini.ReadInteger(section, u"CONNECTION_TYPE"_s, 1)) - 1;
    if (connectionType < ConnectionTypes.size())
        SetConnectionType(ConnectionTypes[connectionType]);
    SetUseWindowsAuthentication(ini.ReadBool(section, u"WINDOWS_AUTH"_s, false));
}

void TnvDatabase::SaveSettingsToINI(const QString& iniFile, const QString& section) const
{
    TMemIniFile ini;
    ini.LoadFromFile(iniFile);
    ini.WriteString(section, u"USERNAME"_s, Username());
    ini.WriteString(section, u"PASSWORD"_s, Password());
    ini.WriteString(section, u"DATABASE"_s, DatabaseName());
    ini.WriteString(section, u"SERVER"_s, Server());
    ini.WriteInteger(section, u"DATABASE_TYPE"_s, IndexOf(DatabaseTypesWritten, FDatabaseType));
    ini.WriteInteger(section, u"CONNECTION_TYPE"_s, IndexOf(ConnectionTypes, FConnectionType) + 1);
    ini.WriteBool(section, u"WINDOWS_AUTH"_s, UseWindowsAuthentication());
    ini.SaveToFile(iniFile, TFileAccess::faOwnerOnly);
}

void TnvDatabase::CopyConnSettingFromDatabase(const TnvDatabase& source)
{
    SetUsername(source.Username());
    SetPassword(source.Password());
    SetConnectionType(source.ConnectionType());
    SetServer(source.Server());
    SetDatabaseName(source.DatabaseName());
}

} // namespace korvale
