#pragma once

// Learning of the end of a thread that someone else started.

namespace korvale {

// Has the calling thread call `farewell` as it ends, once however often this is called. A thread has one farewell.
void AtThreadExit(void (*farewell)());

} // namespace korvale
