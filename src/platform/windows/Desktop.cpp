#include "platform/Desktop.h"

#include "platform/Literals.h"
#include "platform/windows/WideText.h"

#include <QDir>

#include <windows.h>

#include <shellapi.h>

namespace korvale {

namespace {

bool Perform(
    const wchar_t* verb, const QString& target, const QString& parameters, const QString& workDir, int visibility)
{
    constexpr INT_PTR lastErrorCode = 32;
    const HINSTANCE result =
        ShellExecuteW(nullptr, verb, Wide(target), WideOrNull(parameters), WideOrNull(workDir), visibility);
    return reinterpret_cast<INT_PTR>(result) > lastErrorCode;
}

} // namespace

bool DesktopOpen(const QString& address, const QString& parameters, const QString& workDir, int visibility)
{
    const QString target = QFileInfo::exists(address) ? QDir::toNativeSeparators(address) : address;
    return !target.isEmpty() && Perform(L"OPEN", target, parameters, workDir, visibility);
}

bool DesktopReveal(const QString& path, const QString& workDir, int visibility)
{
    const QString parameters = u"/select, \""_s + QDir::toNativeSeparators(QDir::cleanPath(path)) + u'"';
    return Perform(L"OPEN", u"explorer.exe"_s, parameters, workDir, visibility);
}

bool DesktopExplore(const QString& folder, const QString& workDir, int visibility)
{
    const QString native = QDir::toNativeSeparators(folder);
    return Perform(L"EXPLORE", native.endsWith(u'\\') ? native : native + u'\\', {}, workDir, visibility);
}

} // namespace korvale
