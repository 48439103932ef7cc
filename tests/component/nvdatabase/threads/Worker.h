/*
 * Lets a test run any function on a framework thread, either alongside the caller or waited for to
 * its end.
 */
#pragma once

// A framework thread that runs a function.

#include "component/nvdatabase/threads/ThreadBase.h"

namespace korvale::fixtures {

class TWorker : public TnvThreadBase {
public:
    using TWork = std::function<void(TnvThreadBase& thread)>;

    TWorker(int group, TWork work)
        : TnvThreadBase(group)
        , FWork(std::move(work))
    {
    }

    static std::shared_ptr<TWorker> Start(int group, TWork work)
    {
        return Create<TWorker>(false, group, std::move(work));
    }

    static void RunToEnd(int group, const std::function<void()>& work)
    {
        // Waits for the thread, so the work may refer to the caller's local variables. An error in
        // it is thrown again here, on the caller's thread.
        const auto worker = Start(group, [&](TnvThreadBase&) { work(); });
        worker->WaitFor();
        if (worker->FatalException())
            std::rethrow_exception(worker->FatalException());
    }

protected:
    void Execute() override { FWork(*this); }

private:
    TWork FWork;
};

} // namespace korvale::fixtures
