#include "library/Library.h"

#include "authorization/AuthorizationCheck.h"
#include "common/log/Log.h"
#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/cache/CacheDatasets.h"
#include "controls/dialogs/WidgetUserInterface.h"
#include "platform/Literals.h"
#include "platform/Process.h"
#include "sqlserver/LogSqlMonitor.h"

namespace korvale {

namespace {

constinit std::atomic<TLibrary*> Instance = nullptr;
constinit bool ExitHandlersRan = false;

} // namespace

TLibrary::TLibrary()
    : FUserInterface(std::make_shared<TWidgetUserInterface>())
{
    // A host that links the framework may have installed its own.
    if (auto installed = InstallUserInterface(FUserInterface))
        InstallUserInterface(std::move(installed));
    SetLogSqlMonitorFactory(NewLogSqlMonitor);
}

TLibrary::~TLibrary()
{
    if (UserInterface() == FUserInterface)
        InstallUserInterface(nullptr);
    SetLogSqlMonitorFactory(nullptr);
    // The database goes last, since the other two work through it.
    FreeAuthorizationCheck();
    TCacheDatasets::Finalize();
    FreeDefaultDatabase();
}

void TLibrary::Init(TLogin login)
{
    const std::scoped_lock lock(FLock);
    if (!FDatabase)
        FLogin = std::move(login);
}

TnvDatabase& TLibrary::ConnectDatabase()
{
    std::unique_lock lock(FLock);
    if (FDatabase)
        return *FDatabase;
    if (!FLogin)
        throw EInvalidOperation(u"Init must be called before any function that reads the database."_s);

    TnvDatabase& database = GetDefaultDatabase();
    database.SetUsername(FLogin->Username);
    database.SetPassword(FLogin->Password);
    database.SetConnectionType(TnvconnType::ctSDAC);
    database.SetServer(FLogin->Server);
    database.SetDatabaseName(FLogin->DatabaseName);
    FDatabase = &database;
    FLogin.reset();
    lock.unlock();

    database.Connect();
    return database;
}

TThreadResults& TLibrary::ThreadResults()
{
    const std::scoped_lock lock(FLock);
    TThreadResults& results = FResults[CurrentThreadId()];
    // On Windows, Qt watches for the end of a second thread from a thread of its own, which unloading would crash.
    if (FResults.size() > 1)
        KeepLibraryLoadedForThreads();
    return results;
}

TLibrary& Library()
{
    [[maybe_unused]] static const int watching = std::atexit([] { ExitHandlersRan = true; });
    static std::mutex creation;
    const std::scoped_lock lock(creation);
    if (!Instance)
        Instance = new TLibrary; // To FinalizeLibrary.
    return *Instance;
}

bool IsProcessEnding() noexcept
{
    return ExitHandlersRan;
}

void FinalizeLibrary() noexcept
{
    delete Instance.exchange(nullptr);
}

} // namespace korvale
