#include "component/nvdatabase/hooks/SaveTransLogThread.h"

#include "common/log/Log.h"
#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/threads/ThreadRunner.h"
#include "platform/Text.h"
#include "platform/Thread.h"

#include <QCoreApplication>

namespace korvale {

namespace {

// Apart from the groups of the workers: these threads are not in the registry.
constexpr int TransLogGroup = -1000;

} // namespace

TSaveTransLogThread::TSaveTransLogThread(QString text)
    : FText(std::move(text))
{
}

void TSaveTransLogThread::ExecuteThreaded(const QString& text)
{
    if (!IsBlank(text))
        TThreadRunner::Start(TransLogGroup, [thread = TSaveTransLogThread(text)] { thread.Execute(); });
}

void TSaveTransLogThread::WaitForAll()
{
    TThreadRunner::WaitForGroup(TransLogGroup);
}

void TSaveTransLogThread::Execute() const
{
    const bool inApartment = EnterComApartment();
    try {
        TnvDatabase* database = FindDefaultDatabase();
        if (const auto handler = database ? database->OnSaveTransToLog.Handler() : nullptr)
            handler(*database, FText);
    } catch (const std::exception& error) {
        AddToLogError(error, QCoreApplication::instance(), u"SaveTransLogError"_s);
    }
    if (inApartment)
        LeaveComApartment();
}

} // namespace korvale
