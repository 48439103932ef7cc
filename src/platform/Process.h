#pragma once

// This process and the ones that it starts.

#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

namespace korvale {

// The host's command-line arguments, without the program's name.
QStringList ProgramArguments();

// To the debugger on Windows, to the standard error elsewhere.
void WriteDebuggerOutput(const QString& line);

// Windows lets no thread end while a library unloads, so there a library that must join a thread of its own
// stays until the process ends. Elsewhere this does nothing.
void KeepLibraryLoadedForThreads();

// Window states, by Windows' numbers. Other systems leave the state to the program.
inline constexpr int swHide = 0;
inline constexpr int swShowNormal = 1;

// The exit code of a process that still runs.
inline constexpr quint32 StillActive = 259;

struct TLogon {
    QString UserName;
    QString Password;
    QString Domain;
};

struct TProcessStart {
    QString CommandLine; // words, grouped by double quotes; no shell reads it
    QString WorkDir; // empty for the current one
    int Visibility = swShowNormal;
    bool CaptureOutput = false; // the child then has no input
    std::optional<TLogon> Logon = {}; // only Windows can; elsewhere the start fails
};

// Letting go of it leaves the process running.
class IProcess {
public:
    virtual ~IProcess() = default;

    // Returns whether the process has ended.
    virtual bool WaitForExit(std::chrono::milliseconds limit) = 0;
    virtual quint32 ExitCode() = 0;

    // Some of the captured output that is waiting; never blocks.
    virtual QByteArray ReadOutput() = 0;
};

// Null when the process cannot be started.
std::unique_ptr<IProcess> StartProcess(const TProcessStart& start);

// Windows' own WinExec, given the command in the system's 8-bit code page: above 31 when the program started, else
// the error's number. Elsewhere the command starts as StartProcess starts it, giving 33, or 2 when it cannot start.
int WinExec(const QString& command, int visibility);

// Console programs write the OEM code page on Windows and the locale's encoding elsewhere.
QString FromConsoleEncoding(const QByteArray& bytes);

} // namespace korvale
