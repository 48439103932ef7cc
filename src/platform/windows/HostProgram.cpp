#include "platform/HostProgram.h"

#include <QFileInfo>

#include <windows.h>

namespace korvale {

QString ProgramFileName()
{
    constexpr DWORD longestPath = 32'768;
    std::wstring path(longestPath, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), longestPath));
    return QFileInfo(QString::fromStdWString(path)).fileName();
}

int UserLocaleId()
{
    return static_cast<int>(GetUserDefaultLCID());
}

void SetWorkingSetLimits(size_t minimum, size_t maximum)
{
    SetProcessWorkingSetSize(GetCurrentProcess(), minimum, maximum);
}

} // namespace korvale
