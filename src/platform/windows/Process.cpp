#include "platform/Process.h"

#include "platform/Handle.h"
#include "platform/Literals.h"
#include "platform/Module.h"
#include "platform/windows/WideText.h"

#include <QDir>

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace korvale {

namespace {

using TSystemHandle = THandle<void, CloseHandle>;

// Closing the token must not hide why the start failed.
void CloseKeepingError(HANDLE handle)
{
    const DWORD error = GetLastError();
    CloseHandle(handle);
    SetLastError(error);
}

BOOL CreateAsUser(const TLogon& logon, wchar_t* command, BOOL inherit, DWORD flags, const wchar_t* workDir,
    STARTUPINFOW& startup, PROCESS_INFORMATION& created)
{
    HANDLE opened = nullptr;
    if (!LogonUserW(Wide(logon.UserName), WideOrNull(logon.Domain), Wide(logon.Password), LOGON32_LOGON_INTERACTIVE,
            LOGON32_PROVIDER_DEFAULT, &opened))
        return FALSE;
    const THandle<void, CloseKeepingError> token(opened);
    return CreateProcessAsUserW(
        token.get(), nullptr, command, nullptr, nullptr, inherit, flags, nullptr, workDir, &startup, &created);
}

class TChild : public IProcess {
public:
    bool Start(const TProcessStart& start)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = static_cast<WORD>(start.Visibility);

        const TSystemHandle childOutput = start.CaptureOutput ? OpenPipe() : nullptr;
        if (start.CaptureOutput) {
            if (!childOutput)
                return false;
            startup.dwFlags |= STARTF_USESTDHANDLES;
            startup.hStdOutput = childOutput.get();
        }

        std::wstring command = start.CommandLine.toStdWString(); // Windows writes into it
        const QString folder = QDir::toNativeSeparators(start.WorkDir);
        const DWORD flags = NORMAL_PRIORITY_CLASS | (start.CaptureOutput ? CREATE_NO_WINDOW : CREATE_NEW_CONSOLE);
        PROCESS_INFORMATION created{};
        const BOOL started = start.Logon
            ? CreateAsUser(
                *start.Logon, command.data(), start.CaptureOutput, flags, WideOrNull(folder), startup, created)
            : CreateProcessW(nullptr, command.data(), nullptr, nullptr, start.CaptureOutput, flags, nullptr,
                WideOrNull(folder), &startup, &created);
        if (!started)
            return false;
        CloseHandle(created.hThread);
        FProcess.reset(created.hProcess);
        return true;
    }

    bool WaitForExit(std::chrono::milliseconds limit) override
    {
        return WaitForSingleObject(FProcess.get(), static_cast<DWORD>(limit.count())) != WAIT_TIMEOUT;
    }

    quint32 ExitCode() override
    {
        DWORD code = StillActive;
        GetExitCodeProcess(FProcess.get(), &code);
        return code;
    }

    QByteArray ReadOutput() override
    {
        DWORD count = 0;
        if (!FOutput || !PeekNamedPipe(FOutput.get(), nullptr, 0, nullptr, &count, nullptr) || count == 0)
            return {};
        QByteArray bytes(static_cast<qsizetype>(count), Qt::Uninitialized);
        if (!ReadFile(FOutput.get(), bytes.data(), count, &count, nullptr))
            return {};
        return bytes.first(static_cast<qsizetype>(count));
    }

private:
    // Returns the end that the child writes to, which alone is inherited.
    TSystemHandle OpenPipe()
    {
        constexpr DWORD bufferSize = 1 << 16;
        HANDLE readEnd = nullptr;
        HANDLE writeEnd = nullptr;
        if (!CreatePipe(&readEnd, &writeEnd, nullptr, bufferSize))
            return nullptr;
        FOutput.reset(readEnd);
        SetHandleInformation(writeEnd, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
        return TSystemHandle(writeEnd);
    }

    TSystemHandle FProcess;
    TSystemHandle FOutput;
};

} // namespace

QStringList ProgramArguments()
{
    int count = 0;
    const THandle<wchar_t*, LocalFree> words(CommandLineToArgvW(GetCommandLineW(), &count));
    QStringList arguments;
    for (int index = 1; words && index < count; ++index)
        arguments.append(QString::fromWCharArray(words.get()[index]));
    return arguments;
}

void WriteDebuggerOutput(const QString& line)
{
    OutputDebugStringW(Wide(line + u"\r\n"_s));
}

void KeepLibraryLoadedForThreads()
{
    KeepLibraryLoaded();
}

std::unique_ptr<IProcess> StartProcess(const TProcessStart& start)
{
    auto child = std::make_unique<TChild>();
    if (!child->Start(start))
        return nullptr;
    return child;
}

int WinExec(const QString& command, int visibility)
{
    const auto* wide = Wide(command);
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    QByteArray ansi(size, Qt::Uninitialized);
    WideCharToMultiByte(CP_ACP, 0, wide, -1, ansi.data(), size, nullptr, nullptr);
    return static_cast<int>(::WinExec(ansi.constData(), static_cast<UINT>(visibility)));
}

QString FromConsoleEncoding(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    const int length = MultiByteToWideChar(CP_OEMCP, 0, bytes.constData(), static_cast<int>(bytes.size()),
        reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
    return text.first(length);
}

} // namespace korvale
