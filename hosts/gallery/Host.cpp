/*
 * Sets up the global services that the forms rely on and takes them down again. The constructor
 * installs the settings lists first, because the later steps write to them, then connects the
 * database if there is a server, and starts the skin last, since that choice depends on both.
 * SwitchSkin can then be called again at any time while the host lives.
 */
#include "gallery/Host.h"

#include "authorization/AuthorizationCheck.h"
#include "common/hooks/RedirectedFunctions.h"
#include "common/settings/KeyTypeLists.h"
#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/threads/ThreadBase.h"
#include "controls/dialogs/WidgetUserInterface.h"
#include "controls/skin/SkinData.h"
#include "controls/skin/SkinManager.h"
#include "forms/factory/AllFactories.h"
#include "gallery/SampleServer.h"
#include "lookup/globals/LookupGlobals.h"
#include "platform/Literals.h"

namespace korvale::gallery {

namespace {

constexpr std::pair<TIniKeyType, QStringView> SettingsLists[] = {
    {TIniKeyType::ktUser, u"ProgramU"},
    {TIniKeyType::ktMachine, u"ProgramM"},
    {TIniKeyType::ktCompany, u"ProgramC"},
};

// Finds the key type that belongs to the list's name. An unknown name gives the fallback, with no
// error.
QString ReadSetting(const QString& listName, const QString& key, const QString& fallback)
{
    for (const auto& [keyType, name] : SettingsLists) {
        if (name == listName)
            return GetKeyTypeValue(keyType, key, fallback);
    }
    return fallback;
}

} // namespace

THost::THost(std::unique_ptr<TSampleServer> server)
    : FServer(std::move(server))
{
    InstallUserInterface(std::make_shared<TWidgetUserInterface>());
    for (const auto& [keyType, name] : SettingsLists) {
        const auto list = std::make_shared<TStringList>();
        list->Add(u"Changed=F"_s);
        InstallKeyTypeList(keyType, list);
    }
    SetKeyTypeValue(TIniKeyType::ktUser, u"cxSkinsID"_s, u"1"_s);
    GetRedirectedFunctions().WriteIniReadString(ReadSetting);
    if (FServer) {
        FServer->Connect(GetDefaultDatabase());
        // The pool's login function uses this host and its server, so the destructor drops the
        // pool while FServer still exists.
        SetLookupConnectionPool(std::make_unique<TVoConnectionPool>(TVoNativeConnectionType::ctMSSQL,
            [this](TVoConnection& connection) { FServer->LogIn(connection.Native()); }));
    }
    SwitchSkin(false);
}

// The order matters: threads are told to stop and waited for before the default database goes, so
// none is left running that could still use it.
THost::~THost()
{
    FreeAllFactories();
    SetLookupConnectionPool(nullptr);
    TnvThreadBase::TreadsTerminate(AllThreadGroups);
    TnvThreadBase::WaitForThreads();
    FreeAuthorizationCheck();
    FreeDefaultDatabase();
}

bool HasSampleData()
{
    return FindDefaultDatabase() && FindDefaultDatabase()->Connected();
}

void SwitchSkin(bool isOn)
{
    SetKeyTypeValue(TIniKeyType::ktUser, u"cxSkinsEnabled"_s, BoolToDigit(isOn));
    // With no database to load a skin from, the built-in skin data is applied directly. Switching
    // off goes through Initialize in either case, after the setting has been written.
    if (isOn && !HasSampleData())
        TnvSkinManager::ApplyNewSkin(DefaultUserSkinData(), u"Korvale"_s);
    else
        TnvSkinManager::Initialize(nullptr, TnvSkinScheme::scsSV);
}

} // namespace korvale::gallery
