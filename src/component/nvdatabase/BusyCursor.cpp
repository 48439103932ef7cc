#include "component/nvdatabase/BusyCursor.h"

#include "common/ui/UserInterface.h"
#include "platform/Thread.h"

namespace korvale {

namespace {

struct TNesting {
    int Depth = 0;
    std::optional<TBusyCursor> Cursor;
};

// Never destroyed: a database object may be freed as the process ends.
TNesting& Nesting()
{
    static auto* const nesting = new TNesting;
    return *nesting;
}

} // namespace

void StartBusyCursor()
{
    if (!IsMainThread())
        return;
    if (Nesting().Depth == 0)
        Nesting().Cursor.emplace();
    ++Nesting().Depth;
}

void StopBusyCursor() noexcept
{
    if (IsMainThread() && Nesting().Depth > 0 && --Nesting().Depth == 0)
        Nesting().Cursor.reset();
}

} // namespace korvale
