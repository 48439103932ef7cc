/*
 * Keeps one installed interface behind a lock and hands out shared ownership of it, or of the
 * absent one while none is installed, so a caller's copy outlives a later InstallUserInterface.
 */
#include "common/ui/UserInterface.h"

#include <mutex>
#include <utility>

namespace korvale {

namespace {

struct TPort {
    std::mutex Lock;
    std::shared_ptr<IUserInterface> Installed;
    const std::shared_ptr<IUserInterface> Absent = std::make_shared<TAbsentUserInterface>();
};

// Never destroyed: the destructors of other process-wide objects still use the port.
TPort& Port()
{
    static auto* const port = new TPort;
    return *port;
}

} // namespace

int TAbsentUserInterface::MessageDialog(const QString&, TMsgDlgType, TMsgDlgButtons buttons, int)
{
    if (!buttons || buttons == TMsgDlgButtons(TMsgDlgBtn::mbOK))
        return mrOk;
    // Cancel is preferred: Yes, No and Cancel together give mrCancel, Yes and No give mrNo, and a
    // set with neither, such as Yes and OK, still gives mrCancel.
    return buttons.testFlag(TMsgDlgBtn::mbNo) && !buttons.testFlag(TMsgDlgBtn::mbCancel) ? mrNo : mrCancel;
}

std::shared_ptr<IUserInterface> UserInterface()
{
    TPort& port = Port();
    const std::scoped_lock lock(port.Lock);
    return port.Installed ? port.Installed : port.Absent;
}

std::shared_ptr<IUserInterface> InstallUserInterface(std::shared_ptr<IUserInterface> userInterface)
{
    TPort& port = Port();
    const std::scoped_lock lock(port.Lock);
    return std::exchange(port.Installed, std::move(userInterface));
}

} // namespace korvale
