#include "platform/ThreadExit.h"

namespace korvale {

void AtThreadExit(void (*farewell)())
{
    thread_local struct TAtExit {
        void (*Farewell)() = nullptr;
        ~TAtExit() { Farewell(); }
    } atExit;
    atExit.Farewell = farewell;
}

} // namespace korvale
