#include "platform/posix/Spawn.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace korvale {

namespace {

using namespace std::chrono_literals;

class TPipe {
public:
    TPipe()
    {
        if (pipe2(FEnds, O_CLOEXEC) != 0)
            FEnds[0] = FEnds[1] = -1;
    }
    ~TPipe()
    {
        Close(FEnds[0]);
        Close(FEnds[1]);
    }
    Q_DISABLE_COPY_MOVE(TPipe)

    bool IsOpen() const { return FEnds[0] >= 0; }
    int ReadEnd() const { return FEnds[0]; }
    int WriteEnd() const { return FEnds[1]; }
    void CloseWriteEnd() { Close(FEnds[1]); }

    QByteArray Read() const
    {
        QByteArray bytes(1 << 16, Qt::Uninitialized);
        ssize_t count = 0;
        while ((count = read(ReadEnd(), bytes.data(), bytes.size())) < 0 && errno == EINTR) { }
        return bytes.first(std::max<ssize_t>(count, 0));
    }

private:
    static void Close(int& descriptor)
    {
        if (descriptor >= 0)
            close(std::exchange(descriptor, -1));
    }

    int FEnds[2];
};

// Children that nobody waits for are collected as later ones come and go, so zombies do not pile up.
void Abandon(std::optional<pid_t> running)
{
    static std::mutex lock;
    static auto* const children = new std::vector<pid_t>;
    const std::scoped_lock guard(lock);
    if (running)
        children->push_back(*running);
    std::erase_if(*children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

// Runs between fork and exec, where only system calls are safe.
[[noreturn]] void BecomeProgram(
    const char* program, char* const* arguments, const char* workDir, int output, int report)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (output >= 0) {
        const int nothing = open("/dev/null", O_RDWR);
        dup2(output, STDOUT_FILENO);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDERR_FILENO);
        // The child lives on when its reader gives up.
        signal(SIGPIPE, SIG_IGN);
    }
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    if (*workDir == '\0' || chdir(workDir) == 0)
        execv(program, arguments);
    [[maybe_unused]] const ssize_t written = write(report, "!", 1);
    _exit(127);
}

class TChild : public IProcess {
public:
    ~TChild() override { Abandon(FId > 0 && !FExitCode ? std::optional(FId) : std::nullopt); }

    bool Start(const QString& program, const QStringList& words, const QString& workDir, bool captureOutput)
    {
        const QByteArray path = QFile::encodeName(program);
        const QByteArray folder = QFile::encodeName(workDir);
        std::vector<QByteArray> texts;
        std::vector<char*> arguments;
        for (const QString& word : words)
            arguments.push_back(texts.emplace_back(word.toLocal8Bit()).data());
        arguments.push_back(nullptr);

        // The report pipe closes unwritten when the program has been loaded.
        TPipe report;
        if (!report.IsOpen() || !FOutput.IsOpen() || (FId = fork()) < 0)
            return false;
        if (FId == 0)
            BecomeProgram(path.constData(), arguments.data(), folder.constData(),
                captureOutput ? FOutput.WriteEnd() : -1, report.WriteEnd());
        report.CloseWriteEnd();
        FOutput.CloseWriteEnd();
        fcntl(FOutput.ReadEnd(), F_SETFL, O_NONBLOCK);
        return report.Read().isEmpty();
    }

    bool WaitForExit(std::chrono::milliseconds limit) override
    {
        const QDeadlineTimer deadline(limit);
        while (!HasEnded() && !deadline.hasExpired())
            std::this_thread::sleep_for(5ms);
        return FExitCode.has_value();
    }

    quint32 ExitCode() override
    {
        HasEnded();
        return FExitCode.value_or(StillActive);
    }

    QByteArray ReadOutput() override { return FOutput.Read(); }

private:
    bool HasEnded()
    {
        constexpr int signalBase = 128;
        constexpr int unknown = 255; // a host that ignores SIGCHLD leaves no status to read
        int status = 0;
        if (const pid_t ended = FExitCode ? 0 : waitpid(FId, &status, WNOHANG); ended < 0)
            FExitCode = unknown;
        else if (ended > 0)
            FExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : signalBase + WTERMSIG(status);
        return FExitCode.has_value();
    }

    pid_t FId = -1;
    TPipe FOutput;
    std::optional<quint32> FExitCode;
};

} // namespace

std::unique_ptr<IProcess> Spawn(const QStringList& words, const QString& workDir, bool captureOutput)
{
    const QString name = words.value(0);
    const QString program =
        name.contains(u'/') ? QFileInfo(name).absoluteFilePath() : QStandardPaths::findExecutable(name);
    auto child = std::make_unique<TChild>();
    if (program.isEmpty() || !child->Start(program, words, workDir, captureOutput))
        return nullptr;
    return child;
}

} // namespace korvale
