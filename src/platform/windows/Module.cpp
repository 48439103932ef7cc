#include "platform/Module.h"

#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace korvale {

namespace {

constexpr DWORD LongestPath = 32'768;

QString ModuleFileName()
{
    constexpr DWORD byAddress = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    std::wstring path(LongestPath, L'\0');
    if (!GetModuleHandleExW(byAddress, reinterpret_cast<LPCWSTR>(&LongestPath), &module)
        || GetModuleFileNameW(module, path.data(), LongestPath) == 0)
        throw EOSError(u"Cannot find the folder of the library. %1"_s.arg(qt_error_string()));
    return QDir::fromNativeSeparators(QString::fromWCharArray(path.c_str()));
}

} // namespace

QString LibraryFolder()
{
    static const QString folder = QFileInfo(ModuleFileName()).absolutePath();
    return folder;
}

void KeepLibraryLoaded()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
        reinterpret_cast<LPCWSTR>(&LongestPath), &module);
}

} // namespace korvale
