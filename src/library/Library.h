#pragma once

// All that the library keeps between calls. It comes to be at the first call, so that loading does no work.

#include "library/ThreadResults.h"
#include "platform/Thread.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace korvale {

class IUserInterface;
class TnvDatabase;

struct TLogin {
    QString Server;
    QString DatabaseName;
    QString Username;
    QString Password;
};

class TLibrary {
public:
    // Wires the ports of the lower floors.
    TLibrary();
    // Unwires them, ends the process-wide services and closes the connections.
    ~TLibrary();
    Q_DISABLE_COPY_MOVE(TLibrary)

    void Init(TLogin login);

    // The shared database object. Only the first call sets it up and connects; if that fails, or the link breaks
    // later, the next query connects by itself.
    TnvDatabase& ConnectDatabase();

    // Those of the calling thread.
    TThreadResults& ThreadResults();

private:
    const std::shared_ptr<IUserInterface> FUserInterface; // Installed unless the host has one.
    std::mutex FLock;
    std::optional<TLogin> FLogin; // Until the database object has it.
    TnvDatabase* FDatabase = nullptr;
    // Not thread_local, since a text outlives its thread.
    std::map<TThreadId, TThreadResults> FResults;
};

TLibrary& Library();

// True once the exit handlers have run. When a library is merely unloaded, its own hook comes before them.
bool IsProcessEnding() noexcept;

// For when the host unloads the library and lives on; no call may be running. It must not be called as the process
// ends: other threads are gone by then, perhaps with locks held, and the system closes the connections anyway.
void FinalizeLibrary() noexcept;

} // namespace korvale
