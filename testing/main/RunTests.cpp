#include "main/RunTests.h"

#include <QString>

#include <gmock/gmock.h>

#include <iostream>

namespace korvale::fixtures {

namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The off-screen platform remarks on each window-manager service that it lacks.
    if (message.startsWith(u"This plugin does not support"))
        return;
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << message.toStdString() << '\n';
    else
        ADD_FAILURE() << "Unexpected warning: " << message.toStdString();
}

} // namespace

int RunTests(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qInstallMessageHandler(FailOnWarning);
    const int result = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return result;
}

} // namespace korvale::fixtures

// The sanitizers ask for their settings here, so a test program behaves the same however it is started.
extern "C" {

[[gnu::visibility("default")]] const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

[[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

[[gnu::visibility("default")]] const char* __tsan_default_options()
{
    return "halt_on_error=1:second_deadlock_stack=1";
}

// Only libraries that are not instrumented: ThreadSanitizer sees their allocations but not their atomics.
[[gnu::visibility("default")]] const char* __tsan_default_suppressions()
{
    // FreeTDS unlocks a mutex that it does not hold when it is asked to cancel a statement that has just ended.
    return "called_from_lib:libQt6Core.so\nmutex:^SQLCancel$\n";
}
}
